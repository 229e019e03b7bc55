/*
 * Answers from the device's network state unless the per-run override forces it offline. From
 * Start on, an instance repeats the check every two seconds if CanCheckInternet allows it, and
 * CheckForInternet notes a failure in isChecking.
 */
#include "services/internet/InternetVerifier.h"

#include "engine/core/Timers.h"
#include "platform/device/Device.h"

namespace Game::Modules::Internet {
namespace {

constexpr Seconds POLL_INTERVAL = 2s;

struct Override {
  bool isForceOffline = false;
};

}  // namespace

bool InternetVerifier::IsInternetAvailable() {
  return !IsForceOffline() && Platform::GetDevice().IsNetworkReachable();
}

bool InternetVerifier::IsForceOffline() { return PerRun<Override>().isForceOffline; }
void InternetVerifier::ForceCheckInternetOffline(bool state) { PerRun<Override>().isForceOffline = state; }

bool InternetVerifier::CheckInternetAndShowMessage() {
  if (IsInternetAvailable()) return true;
  // A copy is called, so the callback may replace onShowMessage while it runs.
  if (const auto show = Instance().onShowMessage) show();
  return false;
}

Task<> InternetVerifier::WaitForInternet() { co_return; }

void InternetVerifier::CheckInternet() {
  // Without the flag a second call would add another timer beside the first.
  if (!CanCheckInternet() || _isRepeatChecking) return;
  _isRepeatChecking = true;
  // Check leads to the virtual CheckForInternet, so a subclass's version is the one polled.
  CallEvery(POLL_INTERVAL, WhileAlive(), [this] { Check(); });
}

void InternetVerifier::Start() {
  MonoSingleton::Start();
  CheckInternet();
}

void InternetVerifier::CheckForInternet() {
  if (!IsInternetAvailable()) isChecking = true;
}

}  // namespace Game::Modules::Internet
