/*
 * Builds a level's pieces, keeps the list of arrows still in play and decides what a click does to
 * one. An arrow stays in the list while it leaves, and drops out when ArrowGoAwayEvent arrives.
 * Hints, tracers and the wait before a game over all read this list.
 */
#include "gameplay/board/Board.h"

#include "gameplay/Common.h"
#include "gameplay/GameController.h"
#include "gameplay/board/BoardUtil.h"
#include "gameplay/board/Rent.h"
#include "gameplay/board/Utility.h"
#include "gameplay/pieces/BlackHole.h"
#include "gameplay/pieces/Portal.h"
#include "gameplay/pieces/WayBlocker.h"
#include "gameplay/tracers/TracerMode.h"

namespace Game::MainGame::Gameplay {

namespace {

// Only the nearest piece counts. An absorber that cannot take the arrow stops it like any obstacle.
void RunIntoNearest(Arrow& arrow) {
  const auto [point, object] = BoardUtil::GetIntersectPoint(arrow.GetMovementData());
  // An absorber must be an obstacle as well, or the arrow stays where it is.
  auto* obstacle = object.Find<IObstacle>();
  if (!obstacle) return;
  auto* absorber = object.Find<IAbsorber>();
  if (absorber && absorber->CanAbsorb(arrow)) {
    // An absorber draws the arrow to its own position, while an obstacle turns it back at the
    // point where they meet.
    arrow.MoveToAbsorber(object.Position(), object).Forget();
  } else {
    arrow.GoAwayAndBack(point, object).Forget();
  }
}

}  // namespace

void Board::OnEnable() {
  EventManager::SubscribeTo(WhileEnabled(), this, &Board::OnArrowClicked);
  EventManager::SubscribeTo(WhileEnabled(), this, &Board::OnArrowGoAway);
  EventManager::SubscribeTo(WhileEnabled(), this, &Board::OnTracerToggle);
}

Task<> Board::Init(std::shared_ptr<const LevelData> level) {
  Common::SetBoardSize(level->size);
  arrows.clear();
  arrows.reserve(level->ArrowCount());
  for (int index = 0; const auto& arrow : level->arrows.value()) co_await GenerateArrow(arrow, index++);
  for (const auto& blocker : level->wayBlockers) co_await GenerateBlocker(blocker);
  for (const auto& hole : level->blackHoles) co_await GenerateBlackHole(hole);
  for (const auto& portal : level->portals) co_await GeneratePortal(portal);
  // The session must be set before Init is called, since value() throws without one.
  EventManager::Raise(
      LevelCreatedEvent{.levelSession = GameController::Instance().currentLevelSession.value()});
}

Task<> Board::GenerateArrow(ArrowData data, int index) {
  const Handle<Arrow> arrow = Rent<Arrow>("Arrow", GetObject());
  co_await arrow->Init(data, index);
  // Listed only once it is set up, so that a hint or a tracer never meets a half-built arrow.
  arrows.push_back(arrow);
  // One tile for each node, so an arrow of three nodes lays three.
  for (Cell node : data.nodes) co_await GenerateGrid(node.x, node.y);
}

Task<> Board::GenerateBlocker(WayBlockerData data) {
  Rent<WayBlocker>("WayBlocker", GetObject()).Setup(data.lockTime, data.position);
  co_await GenerateGrid(data.position.x, data.position.y);
}

Task<> Board::GenerateBlackHole(BlackHoleData data) {
  Rent<BlackHole>("BlackHole", GetObject()).Setup(data.position);
  co_await GenerateGrid(data.position.x, data.position.y);
}

// Unlike the other pieces, portals stand on no tile.
Task<> Board::GeneratePortal(PortalData data) {
  Portal& first = Rent<Portal>("Portal", GetObject());
  first.SetUp(data.pos1, data.colorID);
  Portal& second = Rent<Portal>("Portal", GetObject());
  second.SetUp(data.pos2, data.colorID);
  // Linked last, because each portal needs the other one to exist.
  first.SetOther(second);
  second.SetOther(first);
  co_return;
}

Task<Handle<Grid>> Board::GenerateGrid(int x, int y) {
  Grid& tile = Rent<Grid>("Grid", GetObject());
  tile.Init({x, y});
  co_return tile;
}

void Board::SetPos(Object& piece, int x, int y) { Utility::SetPos(piece, x, y); }

Arrow* Board::GetHint() {
  for (const auto& arrow : arrows) {
    // Takes the first arrow in list order that could slide off now. If every arrow is blocked or
    // leaving, there is no hint and the result is null.
    if (arrow->IsLeaving() || !BoardUtil::IsAheadClear(arrow->GetMovementData())) continue;
    arrow->ShowHintTracer();
    return arrow.Get();
  }
  return nullptr;
}

bool Board::CanShowHint() const {
  // In tracer mode tracers are up anyway, so they do not count. Otherwise one that is showing
  // holds back the next hint.
  return TracerMode::IsOn() ||
         std::ranges::none_of(arrows, [](const auto& arrow) { return arrow->IsShowingTracer(); });
}

bool Board::HasLeavingArrow() const {
  return std::ranges::any_of(arrows, [](const auto& arrow) { return arrow->IsLeaving(); });
}

void Board::OnArrowClicked(const SnakeBodyClickedEvent& event) {
  Arrow& arrow = *event.arrow;
  // A click on an arrow that is already moving is dropped, so that no second movement starts on
  // top of the first.
  if (!arrow.IsAtRest()) return;
  if (BoardUtil::IsAheadClear(arrow.GetMovementData())) {
    arrow.GoAway();
  } else {
    RunIntoNearest(arrow);
  }
}

// This changes the list, so the event must not be raised from inside a loop over the arrows.
void Board::OnArrowGoAway(const ArrowGoAwayEvent& event) { std::erase(arrows, event.arrow); }

void Board::OnTracerToggle(const TracerToggleEvent& event) {
  for (const auto& arrow : arrows) {
    // An arrow on its way out loses its tracer even when the mode is switched on.
    if (event.isOn && !arrow->IsLeaving()) {
      arrow->ShowTracer();
    } else {
      arrow->HideTracer();
    }
  }
}

}  // namespace Game::MainGame::Gameplay
