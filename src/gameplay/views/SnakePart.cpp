/*
 * Moves one segment along its share of a track by a distance that grows or shrinks each frame.
 * DoPath stores the path and joins the frame loop, Update advances until the target is reached,
 * and then the segment either pauses with its path kept for Rewind or drops the path and hides.
 */
#include "gameplay/views/SnakePart.h"

#include "engine/tween/Motion.h"
#include "gameplay/Common.h"
#include "gameplay/views/ArrowRenderer.h"

namespace Game::MainGame::Gameplay {

namespace {

constexpr float COLLAPSE_SPEED = 7;
// A segment begins to shrink this long before the one ahead of it arrives.
constexpr Seconds SHRINK_LEAD = 150ms;

}  // namespace

void SnakePart::SetPosition(Vec2 point, int sortingOrder) {
  // An earlier Collapse may have shrunk the segment to nothing.
  GetObject().SetLocalScale(1);
  GetObject().SetLocalPosition(point);
  SetSortingOrder(sortingOrder);
}

void SnakePart::SetSortingOrder(int order) { sr[0]->SetSortingOrder(order); }

void SnakePart::SetDirection(Vec2 dir) { PointAlong(GetObject(), dir); }

void SnakePart::DoPath(TracePath path, Handle<SnakePart> followPart, bool autoKill) {
  _moveTween = {
      .distance = path.from, .target = path.to, .speed = Common::MoveBaseSpeed, .autoKill = autoKill};
  _tracePath = std::move(path);
  _followPart = followPart;
  Play(/*playing=*/true);
}

void SnakePart::DoPathWithScaleDownOnComplete(TracePath path, Handle<SnakePart> followPart,
                                              Seconds scaleTime) {
  // The track runs straight between neighbours, so this gap is also how much less the one ahead
  // has to travel. With 2.1 to go and a gap of 0.7, it arrives after 1.4 / 7 = 0.2 s, and
  // shrinking starts at 0.05 s.
  const float gap = glm::distance(GetObject().LocalPosition(), followPart->GetObject().LocalPosition());
  const Seconds arrivalAhead((path.to - path.from - gap) / COLLAPSE_SPEED);
  DoPath(std::move(path), followPart, /*autoKill=*/false);
  // Must follow DoPath, which resets the speed to MoveBaseSpeed.
  _moveTween.speed = COLLAPSE_SPEED;
  Scale(1, 0, scaleTime, std::max<Seconds>(arrivalAhead - SHRINK_LEAD, 0s));
}

void SnakePart::Scale(float from, float to, Seconds time, Seconds delay) {
  GetObject().SetLocalScale(from);
  Motion::Scale(GetObject(), to, time, Ease::OutCubic)
      .After(delay)
      .Play(WhileEnabled(), {.group = Common::UntilNextLevel()});
}

void SnakePart::KillMove() {
  Play(/*playing=*/false);
  _tracePath = {};
}

void SnakePart::Rewind() {
  // There is no way back before the first path or after KillMove.
  if (!_tracePath.track) return;
  // The distance is left alone, so a segment turns round from wherever it is, even halfway.
  _moveTween.target = _tracePath.from;
  _moveTween.autoKill = false;
  Play(/*playing=*/true);
}

void SnakePart::Play(bool playing) {
  _moveTween.isPlaying = playing;
  SetUpdating(playing);
}

void SnakePart::Update() {
  _moveTween.distance = MoveTowards(_moveTween.distance, _moveTween.target, _moveTween.speed * Time::Delta());
  GetObject().SetLocalPosition(_tracePath.track->PointAt(_moveTween.distance));
  if (_followPart) SetDirection(_followPart->GetObject().LocalPosition() - GetObject().LocalPosition());
  // MoveTowards stops exactly on the target without passing it, so comparing floats for equality
  // works here.
  if (_moveTween.distance != _moveTween.target) return;
  PauseMove();
  if (!_moveTween.autoKill) return;
  KillMove();
  GetObject().SetActive(false);
}

void SnakeBodyPart::SetColor(int id) { sr[0]->SetSprite(Common::ColorConfig().colors.at(id).body); }

void SnakeTailPart::SetColor(int id) {
  const ColorData& look = Common::ColorConfig().colors.at(id);
  sr[0]->SetSprite(look.tailJoint);
  sr[1]->SetSprite(look.tail);
}

}  // namespace Game::MainGame::Gameplay
