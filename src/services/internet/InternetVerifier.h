#pragma once

#include <functional>

#include "engine/core/Task.h"
#include "foundation/patterns/MonoSingleton.h"

namespace Game::Modules::Internet {

// Tells whether the device has a network. It sends nothing, so a yes is no proof that the internet answers.
class InternetVerifier : public MonoSingleton<InternetVerifier> {
 public:
  static bool IsInternetAvailable();
  static bool IsForceOffline();
  static void ForceCheckInternetOffline(bool state);
  static bool CheckInternetAndShowMessage();
  // Ends at once: the game never holds the player up for a network.
  static Task<> WaitForInternet();

  // Starts the polling, unless it already runs.
  void CheckInternet();
  void Check() { CheckForInternet(); }

  // Some poll has found no connection.
  bool isChecking = false;
  std::function<void()> onShowMessage;

 protected:
  void Start() override;
  void OnDestroy() override { _isRepeatChecking = false; }

  virtual bool CanCheckInternet() const { return true; }
  virtual void CheckForInternet();

 private:
  bool _isRepeatChecking = false;
};

}  // namespace Game::Modules::Internet
