/*
 * Builds the two looks of an arrow, a snake made of sprites and a plain line, and the snake's body
 * part. Both looks end in AddArrow, which joins an Arrow to its view and gives it a tracer, so the
 * piece is put together the same way whichever view it has.
 */
#include "content/board/BoardContent.h"
#include "content/board/BoardLayer.h"
#include "gameplay/Common.h"
#include "gameplay/pieces/Arrow.h"
#include "gameplay/views/ArrowLineRenderer.h"
#include "gameplay/views/SnakeHeadPart.h"
#include "gameplay/views/SnakeRenderer.h"

namespace Game::MainGame::Gameplay {

namespace {

LineRenderer& AddLine(Object& object, int layer, float width) {
  auto& line = object.Add<LineRenderer>();
  line.SetSortingLayer(layer);
  line.SetWidth(width);
  return line;
}

// The radius is how far short of an arrow's middle a bumping head stops. Taps take its cells whole.
PathCollider& AddCollider(Object& root, float radius) {
  auto& collider = root.Add<PathCollider>(radius);
  collider.SetTouchReach(0.5f);
  return collider;
}

DirectionTracer& AddTracer(Object& root) {
  Object& object = root.AddChild("Tracer");
  // The tracer's object is off until something switches it on.
  object.SetActive(false);
  auto& tracer = object.Add<DirectionTracer>();
  tracer._lineRenderer = AddLine(object, BoardLayer::Tracers, 0.14f);
  return tracer;
}

void AddArrow(Object& root, ArrowRenderer& view) {
  auto& arrow = root.Add<Arrow>();
  arrow._renderer = view;
  arrow._tracer = AddTracer(root);
}

SnakePart& AddTail(Object& root) {
  Object& object = root.AddChild("Tail");
  auto& tail = object.Add<SnakeTailPart>();
  tail.sr = {AddSprite(object, BoardLayer::Bodies), AddSprite(object, BoardLayer::Bodies)};
  // Both sprites are in the Bodies layer, so the order of -1 puts the second one behind the first.
  tail.sr[1]->SetSortingOrder(-1);
  return tail;
}

SnakePart& AddHead(Object& root) {
  Object& object = root.AddChild("Head");
  auto& head = object.Add<SnakeHeadPart>();
  head._animation = object.Add<SkeletonRenderer>("snake_head");
  head._animation->SetSortingLayer(BoardLayer::Heads);
  return head;
}

}  // namespace

void BuildSnakeArrow(Object& root) {
  auto& chain = root.Add<SnakeBodyRenderer>();
  chain._edgeCollider = AddCollider(root, 0.48f);
  chain._tail = AddTail(root);
  chain._head = AddHead(root);

  auto& view = root.Add<SnakeRenderer>();
  view._renderer = chain;
  // The head's object is taken from the chain, so AddHead must have run by now.
  view._head = chain._head->GetObject();
  AddArrow(root, view);
}

void BuildBody(Object& root) {
  auto& part = root.Add<SnakeBodyPart>();
  part.sr[0] = AddSprite(root, BoardLayer::Bodies);
}

void BuildLineArrow(Object& root) {
  auto& view = root.Add<ArrowLineRenderer>();
  // With 0.3 instead of the snake's 0.48, a bumping head comes closer to the middle of a line than
  // to that of a snake.
  view._collider = AddCollider(root, 0.3f);
  // The colour is stored in the view first, because the line and the head both read it from there
  // and so start out alike.
  view._lastColor = Common::ColorConfig().arrowColor;
  view._lineRenderer = AddLine(root, BoardLayer::Bodies, view._initialWidth);
  view._lineRenderer->SetColor(view._lastColor);
  view._head = root.AddChild("Head");
  view._headSr = AddSprite(*view._head, BoardLayer::Heads, Sprite("board/arrow_head"));
  view._headSr->SetColor(view._lastColor);
  AddArrow(root, view);
}

}  // namespace Game::MainGame::Gameplay
