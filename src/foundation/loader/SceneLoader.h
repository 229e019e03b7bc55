#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Scenes.h"

namespace DUZ::Loader {

// Takes one scene of the catalogue through preload, activation and unload. It has to outlive its tasks, which
// it does by itself when a shared pointer owns it.
class SceneLoader : public std::enable_shared_from_this<SceneLoader> {
 public:
  // Every callback is called in the order they subscribed; only the last one's task is awaited.
  class Hook {
   public:
    void Subscribe(CancellationToken token, std::function<Task<>(SceneLoader&)> callback);

   private:
    friend class SceneLoader;

    Signal<SceneLoader&, std::optional<Task<>>&> _callbacks;
  };

  explicit SceneLoader(std::string sceneKey, SceneMode mode = SceneMode::Single, bool activateOnLoad = false,
                       int priority = 100, int presentDelayMs = 200);

  // Fails while an earlier load, even a failed one, has not been unloaded.
  Task<> PreloadAsync(CancellationToken ct = {});
  // Loads first if it has to.
  Task<> ActivateAsync(CancellationToken ct = {});
  Task<> UnloadAsync(CancellationToken ct = {});
  // Both steps in the background. A failure is logged and unloads the scene.
  void LoadAndPresent(CancellationToken ct = {});
  // Unloads, and forgets every callback.
  Task<> DisposeAsync();

  float Progress() const { return _op ? _op->Progress() : 0; }
  bool IsLoaded() const { return _scene != nullptr; }
  bool IsActivated() const { return _isActivated; }
  // Loads never wait for each other in this engine, so it changes nothing.
  int Priority() const { return _priority; }

  Signal<SceneLoader&, float> OnSceneLoading;
  Hook OnSceneLoaded;
  Hook OnLastSceneHidden;
  Hook OnScenePresented;

 private:
  Task<> Run(Hook* hook);
  Task<> LoadAndPresentAsync(CancellationToken ct);
  Task<> PreloadAndActivateAsync(CancellationToken ct);
  void ThrowIfEnded(const SceneLoad& load) const;

  std::string _sceneKey;
  SceneMode _mode;
  bool _activateOnLoad;
  int _priority;
  int _presentDelayMs;
  std::shared_ptr<SceneLoad> _op;
  // The same load, once it has succeeded.
  std::shared_ptr<SceneLoad> _scene;
  bool _isActivated = false;
};

}  // namespace DUZ::Loader
