/*
 * Runs the screen of a level in play: its countdown, its lessons and gifts, and its pop-ups. Open
 * creates the panel and calls Setup, which sets up the countdown, may wait for the level's name,
 * and then shows the panel. PostInit ties the event subscriptions to `_open`, so Close, which
 * cancels it, ends them along with the pending waits. A pausing pop-up goes through Interrupt,
 * which takes the panel's choice and pauses the level, and then OpenPausing; the lifted pause
 * returns the choice through GamePauseEvent.
 */
#include "shell/flow/GamePanel.h"

#include "ads_analytics/advertisement/AdManager.h"
#include "data/records/FTUEData.h"
#include "engine/core/Recover.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/GameController.h"
#include "platform/localization/Localization.h"
#include "services/progress/ProgressManager.h"
#include "shell/boosters/PurchaseBoosterPanel.h"
#include "shell/boosters/UnlockBoosterPanel.h"
#include "shell/flow/CommonAction.h"
#include "shell/flow/GamePause.h"
#include "shell/flow/LevelNamePanel.h"
#include "shell/hud/CountDownTimer.h"
#include "shell/panels/OpenPanel.h"
#include "shell/tutorials/NewObjectIntroPanel.h"
#include "shell/tutorials/ObjectIntroDataSO.h"
#include "shell/tutorials/PinchZoomTutorialPanel.h"
#include "shell/widgets/ADBannerPlaceHolder.h"

namespace Game::MainGame {

using namespace Gameplay;
using Enum::BoosterType;
using Enum::LoseReasonType;
using Modules::Advertisement::AdManager;
using Modules::Advertisement::PlacementType;
using Modules::Progress::ProgressManager;

namespace {

constexpr int HINT_GIFT_LEVEL = 6;
constexpr int PINCH_TUTORIAL_LEVEL = 7;
constexpr int RULER_GIFT_LEVEL = 12;

}  // namespace

template <std::derived_from<Panel> T, class Method, class... Args>
Task<> GamePanel::OpenPausing(std::string address, Method method, Args... args) {
  // Covers creation and the call to `method` alike: a failure in either runs the undo, which
  // reverses both halves of Interrupt.
  co_await UndoOnFailure(detail::CreateAndCall<T>(std::move(address), method, std::move(args)...), [this] {
    GamePause::Lift();
    GiveChoiceBack();
  });
}

void GamePanel::Open(int limitTime, bool showLevelName) {
  OpenPanel<GamePanel>("GamePanel", &GamePanel::Setup, limitTime, showLevelName);
}

void GamePanel::PostInit() {
  Panel::PostInit();
  const auto token = _open.Token();
  EventManager::SubscribeTo<ClearBoardEvent>(token, this, &GamePanel::OnClearBoard);
  EventManager::SubscribeTo<GameOverEvent>(token, this, &GamePanel::OnGameOver);
  EventManager::SubscribeTo<LevelFailedEvent>(token, this, &GamePanel::OnLevelFailed);
  // A level start closes the shown panels only, and this one may still be waiting for the level's name.
  EventManager::SubscribeTo<LevelLoadedEvent>(token, this, &GamePanel::Close);
  // The counterpart of Interrupt: whichever code lifts the pause, the panel's choice is free
  // again.
  EventManager::SubscribeTo<GamePauseEvent>(token, [this](const GamePauseEvent& event) {
    if (!event.isPause) GiveChoiceBack();
  });
  AdManager::Instance().ShowAd(PlacementType::Banner).Forget();
  if (auto* placeholder = ADBannerPlaceHolder::Instance()) placeholder->OnUpdated(/*adsOn=*/true);
}

Task<> GamePanel::Setup(int limitTime, bool showLevelName) {
  BeginCountdown(limitTime);
  if (showLevelName && ProgressManager::Instance().CanShowLevelName()) co_await ShowLevelName();
  // Close may have come during the wait, and a closed panel must not give gifts or show itself.
  if (_open.IsCancelled()) co_return;
  const int level = CommonAction::GetCurrentLevel();
  ShowTutBooster(level);
  ShowZoomPinchTut(level);
  // Detached, because it waits half a second or longer and Show must not wait with it.
  ShowNewObjectIntro(level).Forget();
  Show();
}

void GamePanel::Close() {
  Panel::Close();
  _open.Cancel();
  // While the panel fades, the clock must not run out on a play that has ended.
  if (_countDownTimer) _countDownTimer->SetEnabled(false);
}

void GamePanel::BeginCountdown(int limitTime) {
  // The time-out has two steps: this one tells the controller and blocks input, the next declares
  // the game over, which leads to TimeOutPanel.
  const auto onTimeOut = [this] {
    GameController::Instance().TimeRanOut();
    _canvasGroup->SetInteractable(false);
  };
  const auto onTimeOutAnim = [] { GameController::Instance().DeclareGameOver(LoseReasonType::TimeOut); };
  _countDownTimer->Setup(limitTime, onTimeOut, onTimeOutAnim);
}

Task<> GamePanel::ShowLevelName() {
  // A copy, because the controller's session could change while the banner is being created.
  const LevelSession session = GameController::Instance().currentLevelSession.value();
  const auto banner = co_await PanelManager::CreateAsync<LevelNamePanel>("LevelNamePanel");
  banner->SetUp(Platform::Localize("game.level_name", session.levelIndex, session.levelData->GetName()));
  co_await banner->WaitForClose();
}

void GamePanel::ShowTutBooster(int level) {
  auto& gifts = PlayerSave::Get<FTUEData>();
  _canvasGroup->SetInteractable(false);
  if (level == RULER_GIFT_LEVEL) GiveOnce(BoosterType::Ruler, gifts.rulerBoosterTut);
  if (level == HINT_GIFT_LEVEL) GiveOnce(BoosterType::Hint, gifts.hintBoosterTut);
  _canvasGroup->SetInteractable(true);
}

void GamePanel::GiveOnce(BoosterType booster, bool& wasGiven) {
  // With the choice already taken the flag stays false, so a later start of that level can still
  // give the booster.
  if (wasGiven || !Interrupt()) return;
  OpenPausing<UnlockBoosterPanel>("UnlockBoosterPanel", &UnlockBoosterPanel::SetUp, booster).Forget();
  // `wasGiven` refers into the FTUEData record, so setting it before Save is what stores it.
  wasGiven = true;
  PlayerSave::Save<FTUEData>();
}

// A continue may come while the lesson of the lost try is still up, and one lesson at a time is enough. A
// replay closes it first.
void GamePanel::ShowZoomPinchTut(int level) {
  const auto* lesson = PanelManager::Instance().GetPanel<PinchZoomTutorialPanel>();
  const bool isUp = lesson && !lesson->IsClosing();
  if (level == PINCH_TUTORIAL_LEVEL && !isUp) OpenPanel("PinchZoomTutorialPanel");
}

Task<> GamePanel::ShowNewObjectIntro(int level) {
  co_await Delay(500ms, _open.Token());
  for (std::size_t entry = 0; entry < std::size(INTRO_LEVELS); ++entry) {
    // The position in INTRO_LEVELS picks the catalogue entry: level 31 is at 1 and takes
    // list.at(1), which throws if the catalogue is shorter.
    if (level != INTRO_LEVELS[entry]) continue;
    // Before the pause, which a short catalogue would otherwise keep.
    const ObjectIntro intro = _objectIntroDataSO->list.at(entry);
    // Waits out another pop-up: the first poll that succeeds has itself taken the choice and
    // paused the level.
    co_await Until([this] { return Interrupt(); }, _open.Token());
    OpenPausing<NewObjectIntroPanel>("NewObjectIntroPanel", &NewObjectIntroPanel::Setup, intro).Forget();
  }
}

void GamePanel::OnGameOver() {
  // Read before Close and kept in the controller, since RevivePanel continues in a new GamePanel
  // with this value.
  GameController::Instance().remainingTime = _countDownTimer->GetTimeRemaining();
  Close();
}

bool GamePanel::Interrupt() {
  if (!TakeChoice()) return false;
  // Already now: the pop-up comes a frame later, and the level must not end in between.
  GamePause::Begin();
  return true;
}

void GamePanel::Pause() {
  if (Interrupt()) OpenPausing<Panel>("PausePanel", &Panel::Show).Forget();
}

void GamePanel::OfferBooster(BoosterType booster) {
  if (!Interrupt()) return;
  OpenPausing<PurchaseBoosterPanel>("PurchaseBoosterPanel", &PurchaseBoosterPanel::Setup, booster).Forget();
}

void GamePanel::Replay() {
  // No panel to pass: the LevelFailedEvent that Abandon raises closes this one.
  ChooseTo([] { return CommonAction::Abandon(nullptr, LoseReasonType::Replay); });
}

void GamePanel::Home() {
  ChooseTo([] { return CommonAction::Abandon(nullptr, LoseReasonType::Home); });
}

}  // namespace Game::MainGame
