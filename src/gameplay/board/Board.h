#pragma once

#include <memory>
#include <vector>

#include "engine/core/Task.h"
#include "gameplay/Events.h"
#include "gameplay/board/Grid.h"
#include "gameplay/pieces/Arrow.h"

namespace Game::MainGame::Gameplay {

// Turns a level into pieces, and decides what a tap on an arrow does.
class Board : public Component {
 public:
  // Those still on the board, in the level's order.
  std::vector<Handle<Arrow>> arrows;

  Task<> Init(std::shared_ptr<const LevelData> level);
  Task<> GenerateArrow(ArrowData data, int index);
  Task<> GenerateBlocker(WayBlockerData data);
  Task<> GenerateBlackHole(BlackHoleData data);
  Task<> GeneratePortal(PortalData data);
  // Not a task, since a board lays thousands and none of them waits.
  Grid& GenerateGrid(int x, int y);
  static void SetPos(Object& piece, int x, int y);

  // Marks the first arrow whose way is clear. Null when there is none.
  Arrow* GetHint();
  bool CanShowHint() const;
  // An arrow is on its way into a black hole or a portal.
  bool HasLeavingArrow() const;

 protected:
  void OnEnable() override;

 private:
  void OnArrowClicked(const SnakeBodyClickedEvent& event);
  void OnArrowGoAway(const ArrowGoAwayEvent& event);
  void OnTracerToggle(const TracerToggleEvent& event);
  void OnClearBoard(const ClearBoardEvent& event);

  // Those laid for the level in play.
  std::vector<Handle<Grid>> _tiles;
};

}  // namespace Game::MainGame::Gameplay
