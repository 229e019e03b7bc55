/*
 * Runs two tasks side by side for as long as the screen lives. The flow raises _targetProgress
 * from the reports of the services and the scene, while the smoothing task moves _uiProgress after
 * it and draws the bar. The flow waits for the drawn bar to fill before it activates the main
 * scene, so it depends on the smoothing task running.
 */
#include "foundation/startup/LoadingScreen.h"

#include "foundation/loader/SceneLoader.h"
#include "foundation/startup/ServiceManager.h"
#include "foundation/startup/WeightedAggregator.h"

namespace DUZ::Initialize {
namespace {

// Keeps the sum of weights above zero: with both set to 0, each part counts for half.
constexpr float MIN_WEIGHT = 0.0001f;
// Already shown as 100%, since 99.9 rounds up.
constexpr float FULL_BAR = 0.999f;
constexpr Seconds FADE_MARGIN = 100ms;

// Carries loading screens across the switch of scenes.
struct PersistentRoot {
  Handle<Object> object;
};

}  // namespace

void LoadingScreen::OnCreate() {
  Handle<Object>& root = PerRun<PersistentRoot>().object;
  // A root that is about to be destroyed would take this screen with it, so a new one is made.
  if (!root || root->IsDoomed()) {
    root = Object::Create("[LoadingUI_Root]");
    root->KeepAcrossScenes();
  }
  // Under the kept root, the screen outlives the switch to the main scene and can still fade out.
  GetObject().SetParent(*root);
}

void LoadingScreen::Start() {
  if (GetObject().Find<Transitioner::ITransitioner>()) _transitioner = GetObject();
  SmoothProgress(WhileAlive()).Forget();
  RunFlow(WhileAlive()).Forget();
}

Task<> LoadingScreen::SmoothProgress(CancellationToken ct) {
  while (true) {
    // At a speed of 2, a jump from 0 to 1 is drawn over half a second of real time.
    _uiProgress = MoveTowards(_uiProgress, _targetProgress, uiSmoothingSpeed * Time::Delta(Clock::Real));
    ShowProgress();
    co_await NextFrame(ct);
  }
}

void LoadingScreen::ShowProgress() {
  if (_fill) _fill->SetFillAmount(_uiProgress);
  if (_percent) _percent->SetText(fmt::format("{0}%", RoundToInt(_uiProgress * 100)));
}

Task<> LoadingScreen::RunFlow(CancellationToken ct) {
  if (auto* overlay = Overlay()) overlay->In(0s).Forget();
  const auto loader = std::make_shared<Loader::SceneLoader>("MainScene");
  co_await FillBar(loader, ct);
  co_await loader->ActivateAsync(ct);
  if (auto* overlay = Overlay()) overlay->Out(Seconds(outDurationS)).Forget();
  // With 0.5 s this waits 0.6 s, so that the fade is over before the screen goes.
  if (outDurationS > 0) co_await RealDelay(Seconds(outDurationS) + FADE_MARGIN, ct);
  RemoveSelf();
}

Task<> LoadingScreen::FillBar(std::shared_ptr<Loader::SceneLoader> loader, CancellationToken ct) {
  // The aggregator lives as long as this coroutine, so reports that come after it are dropped.
  WeightedAggregator aggregator([this](float value) { _targetProgress = Clamp01(value); });
  const ProgressReceiver services = aggregator.CreateChild(std::max(servicesWeight, MIN_WEIGHT));
  const ProgressReceiver scene = aggregator.CreateChild(std::max(sceneWeight, MIN_WEIGHT));
  loader->OnSceneLoading.Subscribe(ct, [scene](Loader::SceneLoader&, float fraction) { scene(fraction); });

  co_await WhenAll({Services::ServiceManager::Instance().InitializeAllSequentialAsync(services, ct),
                    loader->PreloadAsync(ct)});
  services(1);
  scene(1);
  // Set directly, since the two reports above only arrive on the next frame.
  _targetProgress = 1;
  co_await Until([this] { return _uiProgress >= FULL_BAR; }, ct);
}

Transitioner::ITransitioner* LoadingScreen::Overlay() const {
  return _transitioner ? _transitioner->Find<Transitioner::ITransitioner>() : nullptr;
}

void LoadingScreen::RemoveSelf() {
  GetObject().Destroy();
  const Handle<Object> root = PerRun<PersistentRoot>().object;
  // This screen is still its child until the end of the frame.
  if (root && root->ChildCount() == 1 && root == GetObject().Parent()) root->Destroy();
}

}  // namespace DUZ::Initialize
