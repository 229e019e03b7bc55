/*
 * Turns a path of cells into closely spaced points for the body renderer and keeps `moveState` and
 * `direction` in step with the motions it starts there. Init must come first, as it lays out the
 * segments that the motions move.
 */
#include "gameplay/views/SnakeRenderer.h"

#include "gameplay/board/Utility.h"

namespace Game::MainGame::Gameplay {

namespace {

constexpr float SEGMENT_SPACING = 0.33333f;

std::vector<Vec2> SamplePath(const std::vector<Vec2>& centres) {
  std::vector<Vec2> points{centres.front()};
  points.reserve(3 * centres.size());
  for (std::size_t i = 1; i < centres.size(); ++i) {
    const Vec2 from = centres[i - 1];
    // The added 0.1 keeps rounding from losing a segment. For centres 1 apart, 1.1 / 0.33333 gives
    // 3, less one for the centre itself: two points between, at about 0.33 and 0.67.
    const int between = static_cast<int>((glm::distance(from, centres[i]) + 0.1f) / SEGMENT_SPACING) - 1;
    for (int step = 1; step <= between; ++step) {
      points.push_back(
          Utility::GetPointAtDistance(from, centres[i], static_cast<float>(step) * SEGMENT_SPACING));
    }
    points.push_back(centres[i]);
  }
  return points;
}

}  // namespace

Task<> SnakeRenderer::Init(std::vector<Cell> nodes) {
  const std::vector<Vec2> centres = Utility::GridToLocal(nodes);
  moveState = MoveState::Rest;
  // Needs at least two cells, as the last step sets the direction.
  direction = Normalized(centres.back() - centres[centres.size() - 2]);
  _renderer->SetPositions(SamplePath(centres));
  _renderer->SetCollider(centres);
  _renderer->UpdatePartDirection();
  co_return;
}

void SnakeRenderer::GoAway() {
  moveState = MoveState::Forward;
  _renderer->GoAway(direction);
}

Task<> SnakeRenderer::GoTo(Vec2 pos) {
  moveState = MoveState::Forward;
  return _renderer->GoTo(pos);
}

Task<> SnakeRenderer::SlideBack() {
  moveState = MoveState::Backward;
  _renderer->Rewind();
  co_await _renderer->UntilStill();
  // On the move a segment faces the one ahead, but at rest it faces away from the one behind,
  // which differs at corners.
  _renderer->UpdatePartDirection();
  moveState = MoveState::Rest;
}

void SnakeRenderer::Collapse() {
  moveState = MoveState::Absorbing;
  _renderer->Collapse();
}

void SnakeRenderer::ExpandAndGoAway(const MovementData& moveData) {
  moveState = MoveState::Expanding;
  direction = Normalized(moveData.GetDir3());
  _renderer->ExpandAndGoAway(moveData);
}

}  // namespace Game::MainGame::Gameplay
