/*
 * Moves the player between home and levels, one navigation at a time. A public call passes its
 * flow to Navigate, which refuses it if one is under way and otherwise runs it detached, under a
 * flag that RunAlone sets. The level flows cover the screen, load, raise LevelLoadedEvent, release
 * the cover and raise GenerateLevelDoneEvent, on which GameUIFlowHandler opens the play screen. A
 * failed load is turned homewards in LoadOrGoHome and leaves flags that callers can query.
 */
#include "shell/flow/CommonAction.h"

#include "data/records/ProgressData.h"
#include "engine/core/Recover.h"
#include "gameplay/GameController.h"
#include "platform/localization/Localization.h"
#include "services/transition/Transitioner.h"
#include "services/utilities/ScriptMotions.h"
#include "shell/home/QuickMessagePanel.h"
#include "shell/panels/OpenPanel.h"

namespace Game::MainGame::CommonAction {
namespace {

using namespace Gameplay;
using Modules::Transition::Transitioner;
using Level = std::shared_ptr<const LevelData>;

constexpr const char* HOME_PANEL = "HomePanel";

struct Navigation {
  bool isUnderWay = false;
  // Reset by each load that goes through LoadOrGoHome, whichever flow asked; hasOwnLevelFailed is
  // written by PlayCurrentLevel alone.
  bool hasLoadFailed = false;
  bool hasOwnLevelFailed = false;
};

void EndNavigation() { PerRun<Navigation>().isUnderWay = false; }

// Takes the arguments by value, so the coroutine owns them: the caller may have returned before
// the flow resumes, and a reference could dangle.
template <class Flow, class... Args>
Task<> RunAlone(Flow flow, Args... args) {
  PerRun<Navigation>().isUnderWay = true;
  // Finally clears the flag when the flow ends; left set, it would make Navigate refuse every
  // later request.
  co_await Finally(flow(std::move(args)...), EndNavigation);
}

template <class Flow, class... Args>
bool Navigate(Flow flow, Args... args) {
  if (IsNavigating()) return false;
  RunAlone(flow, std::move(args)...).Forget();
  return true;
}

Panel* FindOpenHome() {
  for (Panel* panel : PanelManager::Instance().GetObject().FindAllInChildren<Panel>()) {
    if (panel->GetObject().Name() == HOME_PANEL && !panel->IsClosing()) return panel;
  }
  return nullptr;
}

// The home screen is not among the panels that the manager closes, and would hide the board.
Task<> CloseEverythingAndCover() {
  PanelManager::Instance().CloseAll();
  co_await Transitioner::Instance().Trigger(/*showLoading=*/false);
  if (Panel* home = FindOpenHome()) home->Close();
}

Task<> ReturnHomeWithApology() {
  PanelManager::Instance().CloseAll();
  // A home screen that is already open is kept, or a second one would be opened beside it.
  if (!FindOpenHome()) OpenPanel(HOME_PANEL);
  co_await Transitioner::Instance().Release();
  // The message is brief, and would be over before the screen is uncovered.
  co_await Until([] { return !Transitioner::Instance().IsCovering(); });
  QuickMessagePanel::Open(Platform::Localize("game.load_failed"));
}

// Gives null for a level that cannot be loaded, and the player is then on the way home.
Task<Level> LoadOrGoHome(Task<Level> loading) {
  PerRun<Navigation>().hasLoadFailed = false;
  const std::optional<Level> level =
      co_await Recover(loading, {.level = Log::Level::Error, .context = "The level could not be loaded: "});
  if (level) co_return *level;
  PerRun<Navigation>().hasLoadFailed = true;
  ReturnHomeWithApology().Forget();
  co_return nullptr;
}

Task<> Reveal(Level level) {
  // Raised under the cover, so an old GamePanel closes unseen. The new one comes with
  // GenerateLevelDoneEvent, after the release has been awaited.
  EventManager::Raise(LevelLoadedEvent{.levelData = level});
  co_await Transitioner::Instance().Release();
  EventManager::Raise(GenerateLevelDoneEvent{.levelData = level});
}

Task<> PlayCurrentLevel(Handle<Panel> panel) {
  // A record that has lost its level would shut the player out for good.
  if (GetCurrentLevel() < 1) SetLevel(1);
  PlayerSave::Get<ProgressData>().CheckPlayCount();
  co_await Transitioner::Instance().Trigger(/*showLoading=*/false);
  // Null when GamePanel abandons a level, since that panel closes on LevelFailedEvent instead.
  if (panel) panel->Close();
  const Level level = co_await LoadOrGoHome(GameController::Instance().LoadLevel(GetCurrentLevel()));
  // Only the player's own level is started unasked, so only its failure keeps that from looping.
  PerRun<Navigation>().hasOwnLevelFailed = !level;
  if (!level) co_return;
  // Also clears a level-failed screen that RevivePanel::Restart brought up during the transition.
  PanelManager::Instance().CloseAll();
  co_await Reveal(level);
}

Task<> PlayChosenLevel(int number) {
  PlayerSave::Get<ProgressData>().CheckPlayCount();
  co_await CloseEverythingAndCover();
  const Level level = co_await LoadOrGoHome(GameController::Instance().LoadLevel(number));
  if (level) co_await Reveal(level);
}

Task<> PlayText(std::string json, int number) {
  co_await CloseEverythingAndCover();
  const Level level =
      co_await LoadOrGoHome(GameController::Instance().LoadLevelJson(std::move(json), number));
  if (!level) co_return;
  EventManager::Raise(LevelLoadedEvent{.levelData = level});
  // Not awaited here, unlike in Reveal, so play begins without waiting for the uncovering to end.
  Transitioner::Instance().Release().Forget();
  EventManager::Raise(GenerateLevelDoneEvent{.levelData = level});
}

Task<> ShowHome(Handle<Panel> panel) {
  co_await Transitioner::Instance().Trigger(/*showLoading=*/false);
  // Opened under the cover and before `panel` goes, so that home is in place when the cover is
  // released.
  OpenPanel(HOME_PANEL);
  if (panel) panel->Close();
  Transitioner::Instance().Release().Forget();
}

}  // namespace

int GetCurrentLevel() { return PlayerSave::Get<ProgressData>().level; }

void SetLevel(int level) {
  PlayerSave::Get<ProgressData>().level = level;
  PlayerSave::Save<ProgressData>();
}

// At the largest int the level stays there instead of overflowing; otherwise level 5 becomes 6.
void IncreaseLevelId() { SetLevel(SaturatingAdd(GetCurrentLevel(), 1)); }

bool Play(Handle<Panel> panel) { return Navigate(PlayCurrentLevel, panel); }
bool Play(int level) { return Navigate(PlayChosenLevel, level); }
bool PlayLevelJson(std::string levelJson, int level) {
  return Navigate(PlayText, std::move(levelJson), level);
}
bool GoHome(Handle<Panel> panel) { return Navigate(ShowHome, panel); }

bool Abandon(Handle<Panel> panel, Enum::LoseReasonType reason) {
  // Copied before the navigation begins, so the report names the play being given up.
  const LevelSession session = GameController::Instance().currentLevelSession.value();
  if (!(reason == Enum::LoseReasonType::Home ? GoHome(panel) : Play(panel))) return false;
  // Closes GamePanel. GameUIFlowHandler opens no failed screen for Replay or Home, so the finish
  // is reported here.
  EventManager::Raise(LevelFailedEvent{.loseReason = reason});
  EventManager::Raise(
      GameFinishEvent{.session = session, .result = false, .loseReason = reason, .fireEvent = true});
  return true;
}

bool IsNavigating() { return PerRun<Navigation>().isUnderWay; }
bool HasLoadFailed() { return PerRun<Navigation>().hasLoadFailed; }
bool HasOwnLevelFailed() { return PerRun<Navigation>().hasOwnLevelFailed; }

Task<> Shake(Handle<Object> transform, Seconds time, Seconds freqency, float amplitude, Vec2 defaultPosition,
             CancellationToken cancellation) {
  return Modules::Utilities::ScriptExtension::Shake(transform, time.count(), freqency.count(), amplitude,
                                                    defaultPosition, cancellation);
}

}  // namespace Game::MainGame::CommonAction
