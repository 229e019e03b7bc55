#pragma once

#include <memory>
#include <string>

#include "data/enums/BoosterType.h"
#include "shell/panels/Panel.h"

class CanvasGroup;

namespace Game::MainGame {

class CountDownTimer;
struct ObjectIntroDataSO;

// The screen that is up while a level is played. Each start of a level and each continue gets a new one.
class GamePanel : public Panel {
 public:
  // The levels that introduce a new piece, in the order of the introductions' catalogue.
  static constexpr int INTRO_LEVELS[] = {15, 31};

  // Creates one and sets it up.
  static void Open(int limitTime, bool showLevelName);

  // Shows it, after the level's name if that is wanted. `limitTime` is in seconds.
  Task<> Setup(int limitTime, bool showLevelName);
  void PostInit() override;
  void Close() override;

  void Pause();
  void Replay();
  void Home();
  // For a booster button that has no token.
  void OfferBooster(Enum::BoosterType booster);

  // Filled by the template.
  Handle<CountDownTimer> _countDownTimer;
  Handle<CanvasGroup> _canvasGroup;
  std::shared_ptr<const ObjectIntroDataSO> _objectIntroDataSO;

 private:
  void BeginCountdown(int limitTime);
  Task<> ShowLevelName();
  void ShowTutBooster(int level);
  void ShowZoomPinchTut(int level);
  Task<> ShowNewObjectIntro(int level);
  void GiveOnce(Enum::BoosterType booster, bool& wasGiven);
  // Makes way for a pop-up that pauses the level. There is one at a time: it has the panel's choice until the
  // pause is lifted.
  [[nodiscard]] bool Interrupt();
  // Opens the pop-up that Interrupt made way for. One that cannot be made or set up lifts the pause and gives
  // the choice back, or the level would stay frozen for good.
  template <std::derived_from<Panel> T, class Method, class... Args>
  Task<> OpenPausing(std::string address, Method method, Args... args);

  void OnClearBoard() { Close(); }
  void OnLevelFailed() { Close(); }
  void OnGameOver();

  // Cancelled by Close, which may come before the panel was ever shown.
  CancellationSource _open;
};

}  // namespace Game::MainGame
