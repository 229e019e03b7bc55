/*
 * Keeps a snake's segments and their rest points in two lists with matching indices, tail first,
 * and sends the segments along one shared track. SetPositions must fill both lists before any
 * motion; each motion then gives every moving segment its own start and end distance, and the
 * segments advance themselves from there. The rest points stay as they are during a motion, so
 * UpdatePartDirection can restore the resting pose after a rewind.
 */
#include "gameplay/views/SnakeBodyRenderer.h"

#include "gameplay/Common.h"
#include "gameplay/board/Rent.h"
#include "gameplay/board/Utility.h"

namespace Game::MainGame::Gameplay {

namespace {

constexpr Seconds SHRINK_TIME = 400ms;
constexpr Seconds GROW_TIME = 300ms;
// Between the segments that come out of a portal.
constexpr float EXIT_SPACING = 0.5f;

}  // namespace

// Needs at least two points, since the tail and the head take one each: five points rent three
// body segments.
Task<> SnakeBodyRenderer::SetPositions(std::vector<Vec2> points) {
  ReturnSegments();
  _position = std::move(points);
  _body.reserve(_position.size());
  GetObject().ReserveChildren(GetObject().ChildCount() + static_cast<int>(_position.size()));
  Append(*_tail);
  while (_body.size() + 1 < _position.size()) Append(Rent<SnakeBodyPart>("Body", GetObject()));
  Append(*_head);
  co_return;
}

void SnakeBodyRenderer::ReturnSegments() {
  KillMove();
  // The tail and the head belong to the template and are used again, so only the segments between
  // them go back. Comparing i + 1 also keeps an empty list from wrapping below zero.
  for (std::size_t i = 1; i + 1 < _body.size(); ++i) ObjectSpawner::Return(_body[i]->GetObject());
  _body.clear();
}

void SnakeBodyRenderer::Append(SnakePart& part) {
  const int index = static_cast<int>(_body.size());
  _body.push_back(part);
  // A run with autoKill leaves its segments inactive, and the tail and head come back here from
  // such a run.
  part.GetObject().SetActive(true);
  SetPosition(index, _position[index]);
}

void SnakeBodyRenderer::SetPosition(int index, Vec2 point) {
  _position.at(index) = point;
  _body.at(index)->SetPosition(point, index);
}

void SnakeBodyRenderer::SetCollider(std::span<const Vec2> points) {
  _edgeCollider->SetPoints(points);
  ActivateCollider(true);
}

void SnakeBodyRenderer::SetColor(int colorID) {
  for (const auto& part : _body) part->SetColor(colorID);
}

void SnakeBodyRenderer::UpdatePartDirection() {
  // Nothing lies behind the tail, so it shares the direction of the segment after it.
  _tail->SetDirection(_position[1] - _position[0]);
  for (std::size_t i = 1; i < _body.size(); ++i) _body[i]->SetDirection(_position[i] - _position[i - 1]);
}

std::shared_ptr<const Polyline> SnakeBodyRenderer::TrackTo(Vec2 end) const {
  auto track = std::make_shared<Polyline>(_position);
  track->Append(end);
  return track;
}

void SnakeBodyRenderer::GoAway(Vec2 direction) {
  ActivateCollider(false);
  const auto track = TrackTo(_position.back() + direction * Common::GetBoardOutRange());
  ForEachPart([&](SnakePart& part, std::size_t i, Handle<SnakePart> ahead) {
    part.DoPath({track, track->DistanceOf(i), track->Length()}, ahead, /*autoKill=*/true);
  });
}

Task<> SnakeBodyRenderer::GoTo(Vec2 pos) {
  const auto track = TrackTo(pos);
  const float way = glm::distance(_position.back(), pos);
  ForEachPart([&](SnakePart& part, std::size_t i, Handle<SnakePart> ahead) {
    // All advance by the head's way, which keeps their spacing: with the head at 2 and 3 to go,
    // the tail runs from 0 to 3 and the head from 2 to 5.
    part.DoPath({track, track->DistanceOf(i), track->DistanceOf(i) + way}, ahead, /*autoKill=*/false);
  });
  co_await UntilStill();
}

void SnakeBodyRenderer::Collapse() {
  ActivateCollider(false);
  KillMove();
  const auto track = std::make_shared<Polyline>();
  // Built from where the segments are now, not from the rest points, because GoTo may have moved
  // them.
  for (const auto& part : _body) track->Append(part->GetObject().LocalPosition());
  _head->Scale(1, 0, SHRINK_TIME);
  ForEachPart([&](SnakePart& part, std::size_t i, Handle<SnakePart> ahead) {
    if (ahead)
      part.DoPathWithScaleDownOnComplete({track, track->DistanceOf(i), track->Length()}, ahead, SHRINK_TIME);
  });
}

void SnakeBodyRenderer::ExpandAndGoAway(const MovementData& data) {
  const Vec2 start = Utility::GridToLocal(data.position);
  const Vec2 direction = Normalized(data.GetDir3());
  const auto track =
      std::make_shared<Polyline>(std::vector{start, start + direction * Common::GetBoardOutRange()});
  ForEachPart([&](SnakePart& part, std::size_t i, Handle<SnakePart> ahead) {
    // In a snake of four the tail is 1.5 behind, so it starts at -1.5 and grows after 1.5 /
    // MoveBaseSpeed, just as it reaches distance 0 and leaves the cell.
    const float behindHead = static_cast<float>(_body.size() - 1 - i) * EXIT_SPACING;
    part.SetDirection(direction);
    part.DoPath({track, -behindHead, track->Length()}, ahead, /*autoKill=*/true);
    part.Scale(0, 1, GROW_TIME, Seconds(behindHead / Common::MoveBaseSpeed));
  });
}

void SnakeBodyRenderer::PauseMove() {
  for (const auto& part : _body) part->PauseMove();
}

void SnakeBodyRenderer::KillMove() {
  for (const auto& part : _body) part->KillMove();
}

void SnakeBodyRenderer::Rewind() {
  ForEachPart([](SnakePart& part, auto...) { part.Rewind(); });
}

Wait SnakeBodyRenderer::UntilStill() {
  return Until([this] { return !_tail->IsMoving() && !_head->IsMoving(); }, WhileEnabled());
}

}  // namespace Game::MainGame::Gameplay
