#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/scene/World.h"

// A scene in the catalogue. Its template is given the scene's root.
struct SceneAsset {
  Template build;
};

enum class SceneMode { Single, Additive };

// One loading of a scene. It moves on by one step at the end of each frame.
class SceneLoad {
 public:
  SceneLoad(std::string name, SceneMode mode, bool activate)
      : _name(std::move(name)), _mode(mode), _mayActivate(activate) {}

  // Stays at 0.9 while the activation is held back.
  float Progress() const;
  bool IsLoaded() const { return _state == State::Loaded || _state == State::Active; }
  bool IsActive() const { return _state == State::Active; }
  bool HasFailed() const { return _state == State::Failed; }
  bool IsUnloaded() const { return _state == State::Unloaded; }

  void AllowActivation() { _mayActivate = true; }
  void Unload() { _mustUnload = true; }

 private:
  friend class Scenes;

  enum class State { Loading, Loaded, Active, Failed, Unloaded };

  std::string _name;
  SceneMode _mode;
  bool _mayActivate;
  bool _mustUnload = false;
  State _state = State::Loading;
  std::shared_ptr<const SceneAsset> _asset;
  Handle<Object> _root;
};

// The open scenes. There is always an active one; before the first load it is empty and has no name.
class Scenes {
 public:
  // Without `activate`, the scene loads and then waits for AllowActivation.
  static std::shared_ptr<SceneLoad> Load(std::string name, SceneMode mode = SceneMode::Single,
                                         bool activate = true);
  // The root of the active scene, named after it.
  static Object& Active();

  // The first T on an active object, anywhere.
  template <class T>
  static T* Find() {
    return PerRun<World>().Root().FindInChildren<T>();
  }

  static void AdvanceLoads();

 private:
  void Advance(SceneLoad& load);
  void Activate(SceneLoad& load);
  void MakeActive(Object& root);

  std::vector<std::shared_ptr<SceneLoad>> _loads;
  Handle<Object> _active;
};
