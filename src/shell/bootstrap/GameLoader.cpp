/*
 * Start sets up the log and the screen, then runs Load under the launch watch: loading screen,
 * bootstrap, main scene, uncovering. Each bootstrap step comes back through OnLoading, whose
 * counter belongs to this object. An exception ends Load where it stands, and the watch then shows
 * the notice.
 */
#include "shell/bootstrap/GameLoader.h"

#include <cmath>
#include <stdexcept>

#include "data/records/ProgressData.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "services/transition/Transitioner.h"
#include "shell/bootstrap/BootstrapHandler.h"
#include "shell/bootstrap/LaunchFailure.h"
#include "shell/bootstrap/TwirlLogo.h"

namespace Game::MainGame {
namespace {

using Modules::Transition::Transitioner;

constexpr int MAX_WIDTH = 1080;
constexpr int MIN_FRAME_RATE = 60;
// The start-up takes ten steps, nine of the bootstrap and one after it, so they fill a fifth of the bar.
constexpr float STEPS_IN_BAR = 50;
constexpr float BAR_BEFORE_MAIN_SCENE = 0.9f;

Task<> LoadMainScene() {
  const auto load = Scenes::Load("MainScene", SceneMode::Single, /*activate=*/false);
  co_await Until([&] { return load->IsLoaded() || load->HasFailed(); });
  // The loaded scene waits for this permission before it activates. Both waits also end on a
  // failure, or the bar would stand still for good.
  load->AllowActivation();
  co_await Until([&] { return load->IsActive() || load->HasFailed(); });
  if (load->HasFailed()) throw std::runtime_error("The main scene could not be loaded.");
}

}  // namespace

void GameLoader::OnEnable() { PlayerSave::Get<ProgressData>().LoginGame(); }

void GameLoader::Start() {
  ConfigSystem();
  OptimizeResolution();
  LaunchFailure::Watch(Load()).Forget();
}

// The first step gives 1 / 50 = 0.02, and the tenth 0.2.
void GameLoader::OnLoading() { Transitioner::Instance().SetProgress(++_iterator / STEPS_IN_BAR); }

void GameLoader::ConfigSystem() {
  Log::SetEnabled(Settings::GetInt("EnableLog", 0) == 1);
  Log::Info("SET FRAMERATE {} device: {}", Screen::TargetFrameRate(), Screen::RefreshRate());
}

void GameLoader::OptimizeResolution() {
  Screen::SetMaxWidth(MAX_WIDTH);
  Screen::SetVsync(false);
  const float rate = Screen::RefreshRate();
  // 59.94 gives 60 and 120 gives 120. An infinite or NaN rate also gives 60, as its cast to int
  // would be undefined.
  Screen::SetTargetFrameRate(std::isfinite(rate) && rate > MIN_FRAME_RATE ? static_cast<int>(rate)
                                                                          : MIN_FRAME_RATE);
}

Task<> GameLoader::Load() {
  co_await ShowLoadingScreen();
  co_await PerRun<BootstrapHandler>().Init([loader = Handle(this)] {
    if (loader) loader->OnLoading();
  });
  OnLoading();
  if (PlayerSave::Get<ProgressData>().level >= 1) {
    co_await Delay(500ms);
    Transitioner::Instance().SetProgress(BAR_BEFORE_MAIN_SCENE);
    co_await ShowOpenAd();
  }
  // This object may go with the first scene, so nothing after this line may use a member.
  co_await LoadMainScene();
  Transitioner::Instance().SetProgress(1);
  Transitioner::Instance().Release().Forget();
  co_await Delay(200ms);
}

Task<> GameLoader::ShowLoadingScreen() {
  const Handle<Object> screen =
      co_await Catalogue::InstantiateAsync(_loadingScreenRef.Address(), Scenes::Active());
  // The transitioner becomes the instance at its start.
  co_await NextFrame();
  screen->KeepAcrossScenes();
  // The logo reads this flag during the transition, so it is set before Trigger.
  Settings::SetInt(TwirlLogo::IS_START, 1);
  co_await Transitioner::Instance().Trigger(/*showLoading=*/true);
}

}  // namespace Game::MainGame
