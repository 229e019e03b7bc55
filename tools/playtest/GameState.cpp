/*
 * Turns the live game into a plain GameState, and gives the driver its few game-specific actions.
 * ReadGameState fills in the time, panels, buttons and failure count directly, then lets small
 * readers add the save, the countdown, the level in play and the camera. A reader whose source
 * does not exist leaves its optional fields as none, so a caller can tell "zero" from "not there".
 * FindPlay decides whether a level is in play, both for the snapshot and for CellOnScreen.
 */
#include "playtest/GameState.h"

#include <stdexcept>

#include "content/board/BoardContent.h"
#include "data/records/ProgressData.h"
#include "data/records/ResourceData.h"
#include "engine/core/EnumName.h"
#include "engine/storage/Settings.h"
#include "gameplay/GameController.h"
#include "gameplay/board/Utility.h"
#include "gameplay/camera/GestureHandler.h"
#include "playtest/Panels.h"
#include "services/transition/Transitioner.h"
#include "shell/flow/CommonAction.h"
#include "shell/hud/CountDownTimer.h"

namespace Playtest {
namespace {

using namespace Game;
using namespace Game::MainGame;
using namespace Game::MainGame::Gameplay;

// Asking for a record that was never stored would make it.
template <class Record>
const Record* FindRecord() {
  return Settings::HasKey(TypeName<Record>()) ? &PlayerSave::Get<Record>() : nullptr;
}

// Gives the controller only when it has both a session and a board, because ReadPlay follows both
// pointers without testing them again.
const GameController* FindPlay() {
  const GameController* controller = GameController::Current();
  return controller && controller->currentLevelSession && controller->_board ? controller : nullptr;
}

// The launch is over and no transition is under way, so the game will heed a request for a level.
bool IsSettled() {
  return GameController::HasInstance() && !Modules::Transition::Transitioner::Instance().IsCovering();
}

void ReadSave(GameState& state) {
  if (const auto* progress = FindRecord<ProgressData>()) state.level = progress->level;
  const auto* owned = FindRecord<ResourceData>();
  // Leaves resources as none, which differs from three zeros: nothing has been saved yet.
  if (!owned) return;
  // A resource that never changed has no entry.
  state.resources = {{"CoinToken", 0}, {"HintToken", 0}, {"RulerToken", 0}};
  // Saved counts overwrite the zeros above by name. With only 500 coins saved, the map reads
  // CoinToken 500, HintToken 0, RulerToken 0.
  for (const auto& [type, count] : owned->resources) (*state.resources)[EnumName(type)] = count;
}

void ReadPlay(const GameController& controller, GameState& state) {
  state.loaded = controller.currentLevelSession->levelLoadIndex;
  state.hearts = controller.currentHeart.Get();
  state.arrowsLeft = controller.totalArrows.Get();
  // Both lists are made before the loop, so a board without arrows gives empty lists, not none.
  state.arrows.emplace();
  state.tracers.emplace();
  for (const Handle<Arrow>& arrow : controller._board->arrows) {
    // A handle may be empty, and such a slot is skipped.
    if (arrow) state.arrows->push_back(arrow->index);
    if (arrow && arrow->IsShowingTracer()) state.tracers->push_back(arrow->index);
  }
}

// That of the newest game screen, which may not be shown yet.
std::optional<int> ReadCountdown() {
  const auto timers = PerRun<World>().Root().FindAllInChildren<CountDownTimer>(Object::Search::All);
  if (timers.empty()) return std::nullopt;
  return timers.back()->GetTimeRemaining();
}

void ReadGestures(const GestureHandler& gestures, GameState& state) {
  state.canTap = GestureHandler::CanTap();
  state.orthoSize = GestureHandler::OrthoSize().Get();
  state.camera = gestures._mainCamera->GetObject().Position();
}

}  // namespace

GameState ReadGameState() {
  GameState state{.time = Time::Now(Clock::Real), .panels = ShownPanels(), .failures = Log::FailureCount()};
  for (const ShownButton& button : ShownButtons()) state.buttons.push_back(button.name);
  ReadSave(state);
  state.countdown = ReadCountdown();
  if (const GameController* controller = FindPlay()) ReadPlay(*controller, state);
  const auto* gestures = PerRun<World>().Root().FindInChildren<GestureHandler>(Object::Search::All);
  if (gestures) ReadGestures(*gestures, state);
  return state;
}

void ChooseView(View view) { UseArrowView(view == View::Line ? ArrowView::Line : ArrowView::Snake); }

// The text is taken by value because the coroutine is suspended before it uses it, and a reference
// could outlive the caller's string. The request waits until the game is settled, and the failure
// flag is read only after navigation has ended, when the outcome is known.
Task<> StartLevel(int number, std::string json) {
  co_await Until(IsSettled);
  CommonAction::PlayLevelJson(std::move(json), number);
  co_await Until([] { return !CommonAction::IsNavigating(); });
  if (CommonAction::HasLoadFailed()) throw std::runtime_error("The game refused that level.");
}

Vec2 CellOnScreen(Vec2Int cell) {
  // Tested first, since the conversion below needs both a board and a main camera.
  if (!FindPlay() || !Camera::Main()) throw std::runtime_error("No level is in play.");
  return Camera::Main()->WorldToScreen(Gameplay::Utility::GridToLocal(cell));
}

}  // namespace Playtest
