/*
 * Moves an arrow's body along a track, which is the body's own line with a target point appended.
 * _tailAt and _headAt are distances along that track; on each update Advance shifts them, Cut
 * writes the stretch between them into _cachedPos, and the line and head are drawn from it.
 * moveState selects how the two distances move, and updates run only outside Rest. _startPos keeps
 * the resting shape, from which GoAway and GoTo set out.
 */
#include "gameplay/views/ArrowLineRenderer.h"

#include "engine/tween/Motion.h"
#include "gameplay/Common.h"
#include "gameplay/board/Utility.h"

namespace Game::MainGame::Gameplay {

namespace {

constexpr float ESCAPE_RANGE = 400;

}  // namespace

Task<> ArrowLineRenderer::Init(std::vector<Cell> nodes) {
  _cachedPos = _startPos = Utility::GridToLocal(nodes);
  _length = Utility::GetLength(_startPos);
  _collider->SetPoints(_startPos);
  ActivateCollider(true);
  _head->SetActive(true);
  Enter(MoveState::Rest);
  UpdateDirection();
  ApplyLineRenderer();
  co_return;
}

void ArrowLineRenderer::ChangeColor(Color color, Seconds time) {
  const auto tint = [this](Color now) {
    _lineRenderer->SetColor(now);
    _headSr->SetColor(now);
  };
  // Starting from the line's present colour lets a new tint take over from a running one without a
  // jump.
  _tint.Replace(Motion::Value(_lineRenderer->StartColor(), color, time, Ease::Linear, tint), WhileEnabled());
}

void ArrowLineRenderer::Scale(float start, float end, Seconds time) {
  const auto scale = [this](float factor) {
    _head->SetLocalScale(factor);
    // The factor applies to the initial width, so repeated scaling does not add up.
    _lineRenderer->SetWidth(_initialWidth * factor);
  };
  _scale.Replace(Motion::Value(start, end, time, Ease::OutSine, scale), WhileEnabled());
}

void ArrowLineRenderer::GoAway() {
  ActivateCollider(false);
  ChangeColor(Common::ColorConfig().arrowGoAwayColor, 100ms);
  Launch(MoveState::Forward, _startPos, _startPos.back() + direction * ESCAPE_RANGE);
}

Task<> ArrowLineRenderer::GoTo(Vec2 pos) {
  Launch(MoveState::Forward, _startPos, pos);
  // Launch has already left Rest, so this wait cannot end before the move has begun.
  co_await Until([this] { return moveState == MoveState::Rest; }, WhileEnabled());
}

void ArrowLineRenderer::MoveBack() {
  ChangeColor(Common::ColorConfig().arrowFailedColor, 200ms);
  // The track and speed of the last GoTo are kept, since the way back is the same track run in
  // reverse.
  Enter(MoveState::Backward);
}

void ArrowLineRenderer::Collapse() {
  ActivateCollider(false);
  _head->SetActive(false);
  // An arrow that arrives fast goes on folding up at that speed.
  _speed = std::max(_speed, Common::MoveBaseSpeed);
  LayTrack(_cachedPos, _cachedPos.back());
  Enter(MoveState::Absorbing);
}

void ArrowLineRenderer::ExpandAndGoAway(const MovementData& movement) {
  const Vec2 centre = Utility::GridToLocal(movement.position);
  // The body is two equal points and has no direction of its own, so the movement supplies it. How
  // far the body unfolds depends on _length, set beforehand.
  direction = movement.GetDir3();
  _cachedPos = {centre, centre};
  Launch(MoveState::Expanding, _cachedPos, centre + direction * ESCAPE_RANGE);
  ApplyLineRenderer();
}

void ArrowLineRenderer::ChangeDirection() {
  direction = {1, 0};
  LayTrack(_cachedPos, _cachedPos.back() + direction * 100.0f);
  _cachedPos = Utility::AddAt(_cachedPos, _cachedPos.size() - 1, _cachedPos.back());
  ApplyLineRenderer();
}

void ArrowLineRenderer::LayTrack(const std::vector<Vec2>& body, Vec2 limit) {
  _track = Polyline(body);
  _tailAt = 0;
  // Read before the limit is appended, so that it marks the body's end: a body of 5 with a limit 3
  // further on gives a head at 5 on a track of 8.
  _headAt = _track.Length();
  _track.Append(limit);
  _cachedPos.reserve(body.size() + 2);
}

void ArrowLineRenderer::Launch(MoveState state, const std::vector<Vec2>& body, Vec2 limit) {
  LayTrack(body, limit);
  _speed = Common::MoveBaseSpeed;
  Enter(state);
}

void ArrowLineRenderer::Enter(MoveState state) {
  moveState = state;
  SetUpdating(state != MoveState::Rest);
}

void ArrowLineRenderer::Update() {
  if (moveState == MoveState::Rest) return SetUpdating(false);
  const bool goesOn = Advance(_speed * Time::Delta());
  _track.Cut(_tailAt, _headAt, _cachedPos);
  if (moveState != MoveState::Absorbing) _speed += Common::ArrowMoveAcceleration * Time::Delta();
  // The resting points are put back exactly, instead of those cut from the track.
  if (!goesOn && moveState == MoveState::Backward) _cachedPos = _startPos;
  // Reaching Rest stops the updates and releases a waiting GoTo; the last position is still drawn
  // below.
  if (!goesOn) Enter(moveState == MoveState::Expanding ? MoveState::Forward : MoveState::Rest);
  ApplyLineRenderer();
}

bool ArrowLineRenderer::Advance(float step) {
  switch (moveState) {
    case MoveState::Backward:
      // The head gives up only what the tail has left to go, so the length is kept. With the tail
      // at 3, the head at 8 and a step of 4, they end at 0 and 5. The tail must therefore change
      // second.
      _headAt -= std::min(step, _tailAt);
      _tailAt = MoveTowards(_tailAt, 0, step);
      return _tailAt > 0;
    case MoveState::Absorbing:
      _tailAt = MoveTowards(_tailAt, _headAt, step);
      return _tailAt < _headAt;
    default:
      _headAt = MoveTowards(_headAt, _track.Length(), step);
      // While the head is less than _length along the track, the tail waits at 0; this is what
      // lets an expanding body grow out of its cell.
      _tailAt = std::max(_headAt - _length, 0.0f);
      return _headAt < _track.Length();
  }
}

void ArrowLineRenderer::UpdateDirection() {
  direction = Normalized(_cachedPos.back() - _cachedPos[_cachedPos.size() - 2]);
}

void ArrowLineRenderer::SetHead() {
  _head->SetPosition(_cachedPos.back());
  PointAlong(*_head, direction);
}

// A line of one point would be drawn as a dot.
void ArrowLineRenderer::ApplyLineRenderer() {
  _lineRenderer->SetPoints(_cachedPos);
  _lineRenderer->SetEnabled(_cachedPos.size() > 1);
  SetHead();
}

}  // namespace Game::MainGame::Gameplay
