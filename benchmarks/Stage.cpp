/*
 * Launches the game on a prepared save and brings it to boards on which a benchmark can time taps
 * and frames. Play loads a level and waits until it takes taps, and PlayFull calls it only when
 * the present full board no longer serves. KeepTenMoving builds on both, and tracks the snakes it
 * has tapped in _moving. Playing a level clears that list.
 */
#include "Stage.h"

#include <fmt/core.h>

#include <ranges>
#include <stdexcept>

#include "data/records/FTUEData.h"
#include "data/records/ProgressData.h"
#include "engine/core/PerRun.h"
#include "engine/input/Pointers.h"
#include "engine/render/Drawing.h"
#include "engine/render/Screen.h"
#include "engine/storage/Settings.h"
#include "gameplay/GameController.h"
#include "gameplay/board/BoardUtil.h"
#include "gameplay/camera/GestureHandler.h"
#include "gameplay/views/SnakeRenderer.h"
#include "platform/services/NotificationCenter.h"
#include "playtest/GameState.h"

namespace Bench {
namespace {

using namespace Game;
using namespace Game::MainGame;
using namespace Game::MainGame::Gameplay;

constexpr int SNAKES_MOVING = 10;
constexpr int BLOCK_WIDTH = 4;
constexpr int BAND_HEIGHT = 2;

std::unique_ptr<Stage> s_stage;

// A returning player, who has had the lessons and the gifts of the boosters.
void StoreSave(const std::string& dataDir) {
  // This engine lives only until the function returns, so it is gone before the constructor
  // launches the game on the same folder.
  const Engine engine({.dataDir = dataDir});
  PlayerSave::Get<ProgressData>().level = LEVEL;
  auto& gifts = PlayerSave::Get<FTUEData>();
  gifts.hintBoosterTut = gifts.rulerBoosterTut = true;
  PlayerSave::SaveAll();
  Settings::Commit();
}

std::string Node(int x, int y) { return fmt::format(R"({{"x":{},"y":{}}})", x, y); }

// Tail at the top right of its block, along the top, down, and back along the bottom to the head.
std::string Snake(int band, int block) {
  // Block 0 of band 0 gives (3,1), (2,1), (1,1), (0,1), then (0,0), (1,0), (2,0), (3,0).
  const int left = block * BLOCK_WIDTH;
  const int bottom = band * BAND_HEIGHT;
  std::string nodes;
  for (int x = left + BLOCK_WIDTH - 1; x >= left; --x) nodes += Node(x, bottom + 1) + ",";
  for (int x = left; x < left + BLOCK_WIDTH; ++x)
    nodes += Node(x, bottom) + (x + 1 < left + BLOCK_WIDTH ? "," : "");
  return fmt::format(R"({{"nodes":[{}]}})", nodes);
}

// An empty handle, or a renderer of another kind, counts as not moving.
bool IsOnItsWay(const Handle<Arrow>& arrow) {
  if (!arrow) return false;
  const auto* view = dynamic_cast<const SnakeRenderer*>(arrow->_renderer.Get());
  return view && view->_renderer->_tail->IsMoving();
}

}  // namespace

std::string FullBoard(int side) {
  // A multiple of four is even as well, so this one check also covers the bands of two rows.
  if (side % BLOCK_WIDTH != 0) throw std::invalid_argument("The side must be a multiple of four.");
  std::string snakes;
  for (int block = 0; block < side / BLOCK_WIDTH; ++block) {
    for (int band = 0; band < side / BAND_HEIGHT; ++band)
      snakes += (snakes.empty() ? "" : ",") + Snake(band, block);
  }
  return fmt::format(R"({{"size":{{"x":{0},"y":{0}}},"timeLimit":36000,"name":"Full","arrows":[{1}]}})", side,
                     snakes);
}

// A side of 40 gives 10 blocks by 20 bands, so 200 snakes.
int SnakesOn(int side) { return (side / BLOCK_WIDTH) * (side / BAND_HEIGHT); }

Stage& Stage::Get() {
  // The constructor is private, so make_unique could not call it.
  if (!s_stage) s_stage.reset(new Stage());
  return *s_stage;
}

void Stage::End() { s_stage.reset(); }

Stage::Stage() {
  StoreSave(_dataDir.Path());
  _game.emplace(Playtest::DriverOptions{.dataDir = _dataDir.Path()});
  _game->UntilMainScene();
  _game->Until([this] { return _game->IsShown("HomePanel") && !_game->IsShown("Transitioner"); }, "home");
  // The frame of the call, and the next.
  _notified = PerRun<Platform::NotificationCenter>().onNotificationReceived.Subscribe(
      [this](const Platform::LocalNotification&) { _framesHearing = 2; });
  // Its painter empties the atlas, so it comes before the first frame is drawn.
  _display = std::make_unique<Display>(Display::Kind::Offscreen);
}

void Stage::Play(int level, const std::string& json) {
  // The handles are to snakes of the board that is about to be replaced.
  _moving.clear();
  _game->PlayLevel(level, json);
  _game->Until(
      [this] {
        return GestureHandler::CanTap() && _game->State().panels == std::vector<std::string>{"GamePanel"};
      },
      "the board alone, taking taps");
  // The first drawing rasterises the art for the board's scale.
  Show(Frame());
}

void Stage::PlayFull(int side) {
  // With a side of 40 the board is kept while more than 180 of its 200 snakes are counted. _side
  // starts at 0, so the first call for a real side stops at the comparison, before Board() needs a
  // board.
  const bool isWhole =
      _side == side && std::ssize(Board().arrows) + std::ssize(_moving) > SnakesOn(side) * 9 / 10;
  if (isWhole) return;
  _side = side;
  Play(LEVEL, FullBoard(side));
}

// Needs an earlier PlayFull, whose side it reuses. Snakes that have stopped are dropped first,
// since PlayFull counts those in _moving as still there. If it plays the board anew, the list is
// empty and ten fresh snakes are tapped.
void Stage::KeepTenMoving() {
  std::erase_if(_moving, [](const Handle<Arrow>& arrow) { return !IsOnItsWay(arrow); });
  PlayFull(_side);
  while (std::ssize(_moving) < SNAKES_MOVING) {
    const auto [snake, place] = FreeSnakeWithinReach();
    _game->TapScreen(place);
    if (!IsOnItsWay(snake)) throw std::runtime_error("A tapped snake did not leave.");
    _moving.push_back(snake);
  }
}

Stage::Reach Stage::SnakeWithinReach(bool free) {
  for (const Handle<Arrow>& snake : Board().arrows) {
    // The comparison with `free` serves both searches: a clear way ahead passes when it is true, a
    // blocked one when it is false.
    if (!snake->IsAtRest() || BoardUtil::IsAheadClear(snake->GetMovementData()) != free) continue;
    for (const Cell cell : snake->GetInitPos() | std::views::reverse) {
      const Vec2 place = Playtest::CellOnScreen(cell);
      // The first cell that is on the screen and not under the interface is taken, so a snake
      // partly out of view can still be tapped.
      if (::Screen::Bounds().Contains(place) && !Pointers::IsOverUi(place)) return {snake, place};
    }
  }
  throw std::runtime_error("No such snake is within reach.");
}

// Can be less than the length of _moving, as a snake may stop after it was added.
int Stage::Moving() const { return static_cast<int>(std::ranges::count_if(_moving, IsOnItsWay)); }

const Batcher& Stage::Frame() {
  // Counted down before the step, so a notification that sets 2 during this frame marks it and the
  // next one, and the frame after that reaches 0.
  if (_framesHearing > 0) --_framesHearing;
  _game->RunFrame();
  return Drawing::BuildFrame();
}

Board& Stage::Board() { return *GameController::Instance()._board; }

}  // namespace Bench
