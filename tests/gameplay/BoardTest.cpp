/*
 * Builds the board scene and plays it through queued touches, running frames after each so that
 * the game handles it before the next. A level is loaded, then revealed by events, and takes taps
 * some time later. The text helpers write level JSON for such loads.
 */
#include "gameplay/BoardTest.h"

#include <fmt/format.h>

#include "content/data/DataAssets.h"
#include "data/config/ConfigValueManager.h"
#include "gameplay/board/Utility.h"
#include "gameplay/views/ArrowLineRenderer.h"
#include "gameplay/views/SnakePart.h"

namespace Game::MainGame::Gameplay {

BoardTest::BoardTest() {
  RegisterData();
  RegisterBoard();
  ConfigValueManager::Instance().Init();
  Object::Create("MainScene", BuildBoardScene);
  RunFrames();
}

void BoardTest::Play(const std::string& json, int level) {
  Reveal(Await(Controller().LoadLevelJson(json, level)));
  RunUntil(GestureHandler::CanTap);
}

void BoardTest::PlayLevel(int level) {
  Reveal(Await(Controller().LoadLevel(level)));
  RunUntil(GestureHandler::CanTap);
}

// Both events carry the same level, and the loaded one goes first. Without them a loaded level
// does not open for taps.
void BoardTest::Reveal(std::shared_ptr<const LevelData> level) {
  EventManager::Raise(LevelLoadedEvent{.levelData = level});
  EventManager::Raise(GenerateLevelDoneEvent{.levelData = level});
}

// The offset is in board units, not pixels. The result holds for the camera as it stands now.
Vec2 BoardTest::ScreenPointOf(Cell cell, Vec2 offset) {
  return Camera::Main()->WorldToScreen(Utility::GridToLocal(cell) + offset);
}

void BoardTest::Tap(int x, int y, Vec2 offset) {
  Press(ScreenPointOf({x, y}, offset));
  // Worked out afresh, because the press has run frames in which the camera may have moved.
  Lift(ScreenPointOf({x, y}, offset));
}

void BoardTest::Press(Vec2 point, int finger) {
  Input::QueueTouchDown(finger, point);
  RunFrames();
}

void BoardTest::Move(Vec2 point, int finger) {
  Input::QueueTouchMove(finger, point);
  RunFrames();
}

void BoardTest::Lift(Vec2 point, int finger) {
  Input::QueueTouchUp(finger, point);
  RunFrames();
}

// Reads the controller's list, so an arrow that has left it is gone here even if its object is
// still in the scene.
std::vector<int> BoardTest::ArrowsOnBoard() {
  std::vector<int> indices;
  for (const auto& arrow : Controller()._board->arrows) indices.push_back(arrow->index);
  return indices;
}

std::vector<Vec2> BoardTest::DrawnPoints(Object& object) {
  std::vector<Vec2> points;
  for (const SnakePart* part : object.FindAllInChildren<SnakePart>()) {
    // A part scaled down to nothing counts as hidden.
    if (part->GetObject().LocalScale().x > 0) points.push_back(part->GetObject().Position());
  }
  for (const ArrowLineRenderer* view : object.FindAllInChildren<ArrowLineRenderer>()) {
    const LineRenderer& line = *view->_lineRenderer;
    if (line.IsRunning()) points.insert(points.end(), line.Points().begin(), line.Points().end());
  }
  return points;
}

// Doubled braces are literal ones in fmt: At(20, 21) gives {"x":20,"y":21}.
std::string At(int x, int y) { return fmt::format(R"({{"x":{},"y":{}}})", x, y); }

std::string ArrowText(const std::vector<Cell>& nodes, int color) {
  std::vector<std::string> cells;
  for (Cell node : nodes) cells.push_back(At(node.x, node.y));
  return fmt::format(R"({{"color":{},"nodes":[{}]}})", color, fmt::join(cells, ","));
}

// `more` is pasted straight after the arrows' closing bracket, so a missing comma breaks the text.
// With Hole(0, 7) the result ends in ],"blackHoles":[{"position":{"x":0,"y":7}}]}.
std::string LevelText(const std::vector<std::vector<Cell>>& arrows, const std::string& more) {
  std::vector<std::string> texts;
  for (const auto& nodes : arrows) texts.push_back(ArrowText(nodes));
  return fmt::format(R"({{"arrows":[{}]{}}})", fmt::join(texts, ","), more);
}

std::string Blocker(int x, int y, int lockTime) {
  return fmt::format(R"(,"wayBlockers":[{{"position":{},"lockTime":{}}}])", At(x, y), lockTime);
}

std::string Hole(int x, int y) { return fmt::format(R"(,"blackHoles":[{{"position":{}}}])", At(x, y)); }

std::string Portals(Cell first, Cell second) {
  return fmt::format(R"(,"portals":[{{"pos1":{},"pos2":{}}}])", At(first.x, first.y), At(second.x, second.y));
}

}  // namespace Game::MainGame::Gameplay
