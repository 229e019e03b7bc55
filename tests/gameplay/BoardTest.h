#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "content/board/BoardContent.h"
#include "gameplay/GameController.h"
#include "gameplay/camera/GestureHandler.h"
#include "support/EngineTest.h"
#include "support/Record.h"

namespace Game::MainGame::Gameplay {

// The board's scene with its real templates, touched through the real input. It stands in for the screens.
class BoardTest : public EngineTest {
 protected:
  BoardTest();

  // Starts a level as the screens do, and waits until it takes taps.
  void Play(const std::string& json, int level = 1);
  void PlayLevel(int level);
  void Reveal(std::shared_ptr<const LevelData> level);

  static Vec2 ScreenPointOf(Cell cell, Vec2 offset = Vec2(0));
  void Tap(int x, int y, Vec2 offset = Vec2(0));
  void Press(Vec2 point, int finger = 0);
  void Move(Vec2 point, int finger = 0);
  void Lift(Vec2 point, int finger = 0);

  static GameController& Controller() { return GameController::Instance(); }
  static int Hearts() { return Controller().currentHeart.Get(); }
  static std::vector<int> ArrowsOnBoard();
  // The snakes' segments and the lines' points that can be seen in or under that object.
  static std::vector<Vec2> DrawnPoints(Object& object);

  template <class Piece>
  static std::vector<Piece*> All() {
    return Controller()._board->GetObject().FindAllInChildren<Piece>();
  }
};

// Runs each test with snakes, and again with lines.
class EitherViewTest : public BoardTest, public testing::WithParamInterface<ArrowView> {
 protected:
  EitherViewTest() { UseArrowView(GetParam()); }
};

// Pieces of level text.
std::string At(int x, int y);
std::string ArrowText(const std::vector<Cell>& nodes, int color = 0);
// On a board of 6 x 8. `more` holds further keys, each after a comma.
std::string LevelText(const std::vector<std::vector<Cell>>& arrows, const std::string& more = "");
std::string Blocker(int x, int y, int lockTime);
std::string Hole(int x, int y);
std::string Portals(Cell first, Cell second);

}  // namespace Game::MainGame::Gameplay

#define INSTANTIATE_FOR_BOTH_VIEWS(Suite)                                                    \
  INSTANTIATE_TEST_SUITE_P(Views, Suite, testing::Values(ArrowView::Snake, ArrowView::Line), \
                           [](const auto& run) { return run.param == ArrowView::Snake ? "Snake" : "Line"; })
