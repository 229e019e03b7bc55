/*
 * Drives one scene load by polling it each frame and running the hooks between its steps. `_op` is
 * set from the start of a load until its unload has finished, and a preload throws while it is
 * set; `_scene` joins it once loading has succeeded. Activation preloads if necessary, then runs
 * the hidden hook, the delay and the presented hook in that order.
 */
#include "foundation/loader/SceneLoader.h"

#include <stdexcept>

#include "engine/core/Recover.h"

namespace DUZ::Loader {

void SceneLoader::Hook::Subscribe(CancellationToken token, std::function<Task<>(SceneLoader&)> callback) {
  _callbacks.Subscribe(
      token, [callback = std::move(callback)](SceneLoader& loader, auto& last) { last = callback(loader); });
}

SceneLoader::SceneLoader(std::string sceneKey, SceneMode mode, bool activateOnLoad, int priority,
                         int presentDelayMs)
    : _sceneKey(std::move(sceneKey)),
      _mode(mode),
      _activateOnLoad(activateOnLoad),
      _priority(priority),
      _presentDelayMs(presentDelayMs) {}

Task<> SceneLoader::PreloadAsync(CancellationToken ct) {
  if (_op) throw std::logic_error("Already loading/loaded.");
  // The local pointer keeps the load alive across the waits. If UnloadAsync clears `_op`
  // meanwhile, the loop still sees this load as unloaded and ends as cancelled.
  const auto load = _op = Scenes::Load(_sceneKey, _mode, _activateOnLoad);
  while (!load->IsLoaded()) {
    ThrowIfEnded(*load);
    ct.ThrowIfCancelled();
    OnSceneLoading.Emit(*this, load->Progress());
    co_await NextFrame(ct);
  }
  _scene = load;
  OnSceneLoading.Emit(*this, 1);
  co_await Run(&OnSceneLoaded);
  if (_activateOnLoad) co_await ActivateAsync(ct);
}

Task<> SceneLoader::ActivateAsync(CancellationToken ct) {
  if (!IsLoaded()) co_await PreloadAsync(ct);
  // With `_activateOnLoad`, the preload has already run this method to its end, so returning here
  // keeps the hooks from running twice.
  if (_isActivated) co_return;
  const auto scene = _scene;
  if (!scene) throw Cancelled();  // A callback has unloaded it.
  scene->AllowActivation();
  // An unload also ends the wait, as the scene would then not become active; the check below turns
  // it into a cancellation.
  co_await Until([&] { return scene->IsActive() || !scene->IsLoaded(); }, ct);
  ThrowIfEnded(*scene);
  co_await Run(&OnLastSceneHidden);
  if (_presentDelayMs > 0) co_await RealDelay(std::chrono::milliseconds(_presentDelayMs), ct);
  co_await Run(&OnScenePresented);
  // A hook or the delay may have let an unload through, and then `_scene` no longer matches and
  // the flag stays false.
  _isActivated = scene == _scene;
}

Task<> SceneLoader::UnloadAsync(CancellationToken ct) {
  const auto load = _op;
  if (!load) co_return;
  load->Unload();
  co_await Until([&] { return load->IsUnloaded(); }, ct);
  _op = _scene = nullptr;
  _isActivated = false;
}

void SceneLoader::LoadAndPresent(CancellationToken ct) { LoadAndPresentAsync(ct).Forget(); }

Task<> SceneLoader::LoadAndPresentAsync(CancellationToken ct) {
  if (!co_await Recover(PreloadAndActivateAsync(ct), {})) co_await UnloadAsync();
}

Task<> SceneLoader::PreloadAndActivateAsync(CancellationToken ct) {
  co_await PreloadAsync(ct);
  co_await ActivateAsync(ct);
}

Task<> SceneLoader::DisposeAsync() {
  co_await UnloadAsync();
  OnSceneLoading.Clear();
  for (Hook* hook : {&OnSceneLoaded, &OnLastSceneHidden, &OnScenePresented}) hook->_callbacks.Clear();
}

Task<> SceneLoader::Run(Hook* hook) {
  std::optional<Task<>> last;
  hook->_callbacks.Emit(*this, last);
  if (last) co_await *last;
}

void SceneLoader::ThrowIfEnded(const SceneLoad& load) const {
  if (load.HasFailed()) throw std::runtime_error("LoadScene failed: " + _sceneKey);
  if (load.IsUnloaded()) throw Cancelled();
}

}  // namespace DUZ::Loader
