#pragma once

#include <functional>

#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "gameplay/Events.h"

namespace Game::MainGame {

// The level's clock. It waits for the first tap on an arrow, unless the level has none, and stands still
// while the game is paused.
class CountDownTimer : public Component {
 public:
  // `duration` is in seconds. `onTimeOut` is called at zero, `onTimeOutAnim` after the flash that follows.
  void Setup(int duration, std::function<void()> onTimeOut, std::function<void()> onTimeOutAnim);
  int GetTimeRemaining() const { return _timeRemaining; }

  // Filled by the template.
  Handle<Text> _timerText;
  // For the last ten seconds.
  Color _warnColor;

 protected:
  void OnEnable() override;
  void OnDisable() override { _timerDisposable.Cancel(); }

 private:
  void OnGamePause(const Gameplay::GamePauseEvent& event) { _isPaused = event.isPause; }
  void OnTapArrowEvent() { _isRunning = true; }
  bool AllowTick() const { return !_isPaused && _isRunning && _timeRemaining > 0; }
  void OnTimerTick();
  void UpdateLabel();
  Task<> OnTimeOut();

  int _timeRemaining = 0;
  bool _isPaused = false;
  bool _isRunning = false;
  std::function<void()> _onStartTimeOut;
  std::function<void()> _onEndTimeOut;
  Subscription _timerDisposable;
  Tween _pulse;
};

}  // namespace Game::MainGame
