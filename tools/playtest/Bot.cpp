/*
 * Plays the game by looking for arrows and buttons on the screen and sending touches there through
 * the Driver. Move tries a tap on an arrow, then a button, then a search with the camera, and
 * stops at the first that acts, while ClearBoard only taps. Nothing is remembered between moves:
 * each reads the board and the panels anew.
 */
#include "playtest/Bot.h"

#include <algorithm>

#include "engine/input/Pointers.h"
#include "engine/render/Screen.h"
#include "gameplay/GameController.h"
#include "gameplay/board/BoardUtil.h"
#include "gameplay/camera/GestureHandler.h"
#include "playtest/Panels.h"

namespace Playtest {
namespace {

using namespace Game::MainGame::Gameplay;

// The first within reach is pressed. Advertisements, messages and the lesson on zooming end by themselves.
constexpr std::string_view WAYS_ON[] = {"HomePanel/Play",
                                        "HomePanel/OnButtonNavHomeClicked1",
                                        "SettingPanel/Close",
                                        "PausePanel/Close",
                                        "UnlockBoosterPanel/Claim",
                                        "TutorialPanel/",
                                        "NewObjectIntroPanel/Close",
                                        "PurchaseBoosterPanel/Close",
                                        "ReviewPanel/Refuse",
                                        "LevelCompletePanel/NextLevel",
                                        "RevivePanel/Refuse",
                                        "TimeOutPanel/Refuse",
                                        "LevelFailedPanel/Replay"};

// The outer loop runs over WAYS_ON, so an earlier name wins whatever the order of the buttons.
// Names match by their beginning, which lets "TutorialPanel/" stand for any button of that panel.
std::optional<Vec2> FindWayOn() {
  const std::vector<ShownButton> buttons = ShownButtons();
  for (const std::string_view name : WAYS_ON) {
    for (const ShownButton& button : buttons) {
      if (button.name.starts_with(name) && button.IsWithinReach()) return button.Centre();
    }
  }
  return std::nullopt;
}

// An arrow with something in its way is still free if that object is an absorber that can take it.
bool IsFree(const Arrow& arrow) {
  if (BoardUtil::IsAheadClear(arrow.GetMovementData())) return true;
  const auto* absorber = BoardUtil::GetIntersectPoint(arrow.GetMovementData()).object.Find<IAbsorber>();
  return absorber && absorber->CanAbsorb(arrow);
}

std::vector<std::vector<Vec2>> FindArrows(bool free) {
  std::vector<std::vector<Vec2>> found;
  if (!GameController::HasInstance()) return found;
  for (const Handle<Arrow>& arrow : GameController::Instance()._board->arrows) {
    // An arrow in motion is in neither list, free or blocked.
    if (!arrow->IsAtRest() || IsFree(*arrow) != free) continue;
    std::vector<Vec2>& places = found.emplace_back();
    for (const Cell cell : arrow->GetInitPos()) places.push_back(CellOnScreen(cell));
    // Puts the head first, as Bot.h promises. SeekFreeArrow relies on it when it aims at the first
    // place.
    std::ranges::reverse(places);
  }
  return found;
}

bool IsUncovered(Vec2 point) { return Screen::Bounds().Contains(point) && !Pointers::IsOverUi(point); }

}  // namespace

std::vector<std::vector<Vec2>> FreeArrows() { return FindArrows(true); }
std::vector<std::vector<Vec2>> BlockedArrows() { return FindArrows(false); }

void Bot::Move() {
  if (!TapFreeArrow() && !PressOnwards() && !SeekFreeArrow()) _game.Wait(200ms);
}

// The condition itself taps, at most one arrow each time Until tests it. A level must be loaded,
// and if the count does not reach 0 within the limit, Until throws.
void Bot::ClearBoard() {
  const auto tapNext = [this] {
    TapFreeArrow();
    return GameController::Instance().totalArrows.Get() == 0;
  };
  _game.Until(tapNext, "an empty board");
}

bool Bot::PressOnwards() {
  const std::optional<Vec2> button = FindWayOn();
  if (!button) return false;
  _game.TapScreen(*button);
  _game.Wait(200ms);
  return true;
}

bool Bot::TapFreeArrow() {
  if (!GestureHandler::CanTap()) return false;
  for (const std::vector<Vec2>& arrow : FreeArrows()) {
    // Any cell of the arrow will do. One that is wholly covered or off the screen is passed over
    // for the next arrow.
    const auto place = std::ranges::find_if(arrow, IsUncovered);
    if (place == arrow.end()) continue;
    _game.TapScreen(*place);
    return true;
  }
  return false;
}

// Zooms out, and drags the arrow towards the middle. With two fingers nothing is tapped on the way.
bool Bot::SeekFreeArrow() {
  const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
  if (!GestureHandler::CanTap() || !IsUncovered(middle) || FreeArrows().empty()) return false;
  const Vec2 apart(middle.x * 0.8f, 0);
  // Mirrors the head about the middle, so that the drag brings it there. On a screen 1000 wide, a
  // head at x 700 gives a target of 300. One at 1400 would give -400, which is clamped to 250, so
  // a distant arrow can take several moves.
  const Vec2 target = glm::clamp(2.0f * middle - FreeArrows()[0][0], 0.5f * middle, 1.5f * middle);
  _game.Swipe({{middle - apart, middle}, {middle + apart, middle}}, 200ms);
  // Both fingers follow the same path, so their distance stays the same and the view is dragged
  // without a zoom.
  _game.Swipe({{middle, target}, {middle, target}}, 200ms);
  return true;
}

}  // namespace Playtest
