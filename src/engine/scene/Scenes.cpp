#include "engine/scene/Scenes.h"

#include "engine/assets/Catalogue.h"
#include "engine/core/Log.h"

namespace {

constexpr float HELD_BACK_PROGRESS = 0.9f;

void CloseOpenScenes() {
  World& world = PerRun<World>();
  world.DestroyScenes();
  world.DestroyDoomed();
}

}  // namespace

float SceneLoad::Progress() const {
  if (_state == State::Active) return 1;
  return _state == State::Loaded ? HELD_BACK_PROGRESS : 0;
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string name, SceneMode mode, bool activate) {
  return PerRun<Scenes>()._loads.emplace_back(std::make_shared<SceneLoad>(std::move(name), mode, activate));
}

Object& Scenes::Active() {
  Handle<Object>& active = PerRun<Scenes>()._active;
  // A closing scene counts as none, so that what its hooks create lands in an interim one that lives on.
  if (!active || active->IsDoomed()) active = PerRun<World>().Root().AddChild("");
  return *active;
}

void Scenes::AdvanceLoads() {
  Scenes& scenes = PerRun<Scenes>();
  for (std::size_t i = 0, count = scenes._loads.size(); i < count; ++i) scenes.Advance(*scenes._loads[i]);
  // Once nobody else holds a settled load, nothing more can be asked of it. One held back is settled too,
  // since nobody is left to let it go on.
  std::erase_if(scenes._loads, [](const auto& load) {
    const bool isHeldBack = load->IsLoaded() && !load->_mayActivate;
    return load.use_count() == 1 &&
           (load->IsActive() || load->HasFailed() || load->IsUnloaded() || isHeldBack);
  });
}

void Scenes::Advance(SceneLoad& load) {
  if (load.IsUnloaded()) return;  // However long it is still held, there is nothing more to do.
  if (load._mustUnload) {
    if (load._root) load._root->Destroy();
    PerRun<World>().DestroyDoomed();
    load._state = SceneLoad::State::Unloaded;
  } else if (load._state == SceneLoad::State::Loading) {
    load._asset = Catalogue::Find<SceneAsset>(load._name);
    load._state = load._asset ? SceneLoad::State::Loaded : SceneLoad::State::Failed;
    if (!load._asset) Log::Error("There is no scene named {}.", load._name);
  } else if (load._state == SceneLoad::State::Loaded && load._mayActivate) {
    Activate(load);
  }
}

void Scenes::Activate(SceneLoad& load) {
  if (load._mode == SceneMode::Single) CloseOpenScenes();
  load._state = SceneLoad::State::Failed;
  Log::Guarded([&] {
    load._root = PerRun<World>().Root().AddChild(
        load._name, [this, mode = load._mode, asset = load._asset](Object& root) {
          // Already now, so that what the scene's own hooks create belongs to it.
          if (mode == SceneMode::Single) MakeActive(root);
          asset->build(root);
        });
    load._state = SceneLoad::State::Active;
  });
}

// The hooks of the closing scenes may have created objects. Those move in with the new scene.
void Scenes::MakeActive(Object& root) {
  const Handle<Object> interim = std::exchange(_active, root);
  if (!interim) return;
  while (interim->ChildCount() > 0) interim->Child(0).SetParent(root);
  interim->Destroy();
}
