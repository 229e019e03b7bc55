#include "services/scene/SceneLoader.h"

#include <stdexcept>

namespace Game::Modules::Scene {
namespace {

constexpr Seconds PAUSE = 200ms;

}  // namespace

Task<> SceneLoader::LoadScene(std::string sceneId) {
  const CancellationToken token = _loading.Renew();
  isSceneLoaded = false;
  _sceneId = sceneId;
  _scene = Scenes::Load(sceneId, SceneMode::Single, /*activate=*/false);
  const Task<> progress = ReportProgress(token);

  co_await Delay(PAUSE, token);
  Call(onLastSceneHidden, token);
  co_await WithCancellation(progress, token);
  ThrowIfFailed();
  Call(onSceneLoaded, token);
  isSceneLoaded = true;
}

Task<> SceneLoader::ReportProgress(CancellationToken token) {
  const auto scene = _scene;
  do {
    co_await NextFrame(token);
    if (const auto callback = onSceneLoading) callback(*this, scene->Progress());
  } while (!scene->IsLoaded() && !scene->HasFailed());
}

Task<> SceneLoader::ActiveScene() {
  const CancellationToken token = _life.Token();
  co_await Until([this] { return isSceneLoaded || _scene->HasFailed(); }, token);
  _scene->AllowActivation();
  co_await Until([this] { return _scene->IsActive() || _scene->HasFailed(); }, token);
  ThrowIfFailed();

  co_await RealDelay(PAUSE, token);
  Call(onScenePresented, token);
  onSceneLoading = nullptr;
  onSceneLoaded = onScenePresented = onLastSceneHidden = nullptr;
  isSceneLoaded = false;
}

// The callback is a copy, and the token is asked again, because a callback may destroy this loader.
void SceneLoader::Call(std::function<void(SceneLoader&)> callback, CancellationToken token) {
  if (callback) callback(*this);
  token.ThrowIfCancelled();
}

void SceneLoader::ThrowIfFailed() const {
  if (_scene->HasFailed()) throw std::runtime_error("The scene " + _sceneId + " could not be loaded.");
}

}  // namespace Game::Modules::Scene
