/*
 * Counts seconds down to zero, rewrites the label at each tick and reports the end twice, before
 * and after a flash. Setup resets the state and starts a call that repeats every second. Pause and
 * tap events only set flags, which AllowTick reads, so a paused or untouched level skips ticks
 * while the repeating call goes on.
 */
#include "shell/hud/CountDownTimer.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Timers.h"
#include "foundation/common/Logger.h"
#include "gameplay/GameController.h"
#include "shell/hud/Pulse.h"

namespace Game::MainGame {
namespace {

constexpr int WARNING_SECONDS = 10;
// All that the label shows.
constexpr std::string_view LETTERS = "0123456789:";
constexpr Color FLASH_RED{1, 0, 0, 1};

bool IsBoardEmpty() {
  const auto& session = Gameplay::GameController::Instance().currentLevelSession;
  // Without a session the board does not count as empty, and the clock waits for a tap.
  return session && session->levelData->ArrowCount() == 0;
}

}  // namespace

void CountDownTimer::OnEnable() {
  EventManager::SubscribeTo(WhileEnabled(), this, &CountDownTimer::OnGamePause);
  EventManager::SubscribeTo<Gameplay::SnakeBodyClickedEvent>(WhileEnabled(), this,
                                                             &CountDownTimer::OnTapArrowEvent);
}

void CountDownTimer::Setup(int duration, std::function<void()> onTimeOut,
                           std::function<void()> onTimeOutAnim) {
  _timerText->SetColor(Color::WHITE);
  _timerText->SetLetters(LETTERS);
  _timeRemaining = duration;
  _onStartTimeOut = std::move(onTimeOut);
  _onEndTimeOut = std::move(onTimeOutAnim);
  GetObject().SetActive(true);
  UpdateLabel();
  _isPaused = false;
  // No tap can start the clock on a board with nothing to tap, and the level must still end.
  _isRunning = IsBoardEmpty();
  CallEvery(1s, _timerDisposable.Renew(), [this] {
    if (AllowTick()) OnTimerTick();
  });
}

void CountDownTimer::OnTimerTick() {
  --_timeRemaining;
  UpdateLabel();
  if (_timeRemaining > 0) return;
  // At zero AllowTick refuses further ticks, so this starts at most once for each Setup.
  OnTimeOut().Forget();
  Logger::LogWarn(this, "Timer ended");
}

void CountDownTimer::UpdateLabel() {
  const int seconds = std::max(_timeRemaining, 0);
  // 75 seconds read 01:15, and 3725 read 62:05, as minutes are not carried into hours.
  _timerText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
  if (seconds > WARNING_SECONDS) return;
  _timerText->SetColor(_warnColor);
  _pulse.Replace(Pulse(_timerText->GetObject(), 1.1f), WhileAlive());
}

Task<> CountDownTimer::OnTimeOut() {
  if (_onStartTimeOut) _onStartTimeOut();
  const auto setColor = [this](Color color) { _timerText->SetColor(color); };
  co_await Motion::Value(Color::WHITE, FLASH_RED, 500ms, Ease::Linear, setColor).Yoyo(3).Play(WhileEnabled());
  if (_onEndTimeOut) _onEndTimeOut();
}

}  // namespace Game::MainGame
