#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "engine/scene/Scenes.h"

namespace Game::Modules::Scene {

namespace SceneKey {
constexpr const char* MENU = "MainScene";
constexpr const char* GAME = "GameScene";
constexpr const char* LOADING = "LoadingScene";
}  // namespace SceneKey

// Loads a scene in the background and switches to it when asked. Its tasks are cancelled when it dies, and no
// callback comes before the next frame, so they can be set after the constructor.
class SceneLoader {
 public:
  explicit SceneLoader(std::string sceneName) { LoadScene(std::move(sceneName)).Forget(); }
  SceneLoader(SceneLoader&&) = delete;

  // Takes the place of a load that is under way.
  Task<> LoadScene(std::string sceneId);
  // Waits for the load and shows the scene. After that the callbacks are cleared: they serve one switch.
  Task<> ActiveScene();

  std::function<void(SceneLoader&, float progress)> onSceneLoading;
  std::function<void(SceneLoader&)> onSceneLoaded;
  std::function<void(SceneLoader&)> onScenePresented;
  std::function<void(SceneLoader&)> onLastSceneHidden;
  bool isSceneLoaded = false;

 private:
  Task<> ReportProgress(CancellationToken token);
  void Call(std::function<void(SceneLoader&)> callback, CancellationToken token);
  void ThrowIfFailed() const;

  std::string _sceneId;
  std::shared_ptr<SceneLoad> _scene;
  CancellationSource _loading;
  CancellationSource _life;
};

}  // namespace Game::Modules::Scene
