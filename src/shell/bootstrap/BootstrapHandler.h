#pragma once

#include <functional>

#include "engine/core/Task.h"

namespace Game::MainGame {

// Starts every service in its order, wires them to one another, and applies the remote configuration whenever
// it arrives. Its listeners and tasks refer to it, so it must last for the run.
class BootstrapHandler {
 public:
  // `onLoading` is called nine times, once for each step of the loading bar. A broken asset fails the
  // start-up; an outside service never does.
  Task<> Init(std::function<void()> onLoading);
  // Copies the configuration table into the store, behind the values that the device has saved.
  void OnEssensialInit();
  void OnInit();
  // A value that cannot be read is logged, and what comes after it is not applied.
  void OnConfigFetched();

  Task<> InitDatabase();
  Task<> InitConfigValue();
  Task<> InitGameProgressTracker();
  Task<> InitConsentFlow();
  Task<> InitFirebase();
  Task<> InitAdTracker();
  Task<> InitAdManager();
  Task<> InitNotification();
  Task<> InitRemoteLevel();
  Task<> InitFacebook();
  Task<> InitGameTracker();
  Task<> InitMultiConfigSystem();
  void InitAppsFlyer();
  void InitAdjust();
  void InitTallyhub();
  void InitDebugOption();

  // Not steps of Init, which starts the vibrator without a step of the bar. Each of these is one step.
  Task<> InitVibrator();
  void OnInitDone() { ReportStep(); }

 private:
  void ReportStep() const;

  void WireAdvertisements();
  void WireRemoteConfig();
  void OnFirebaseReady();
  void StartAttribution(const char* reason);
  Task<> StartAttributionAnyway();

  std::function<void()> _onLoading;
  CancellationSource _life;
};

}  // namespace Game::MainGame
