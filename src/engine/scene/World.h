#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Object.h"

// Owns every object of the run, and calls their components' hooks for the frame loop.
class World {
 public:
  World();

  // Its children are the open scenes and the objects that are kept across them.
  Object& Root() const { return *_root; }
  Object& Kept() const { return *_kept; }

  void RunStarts();
  void RunUpdates();
  void NotifyPause(bool paused);
  void DestroyDoomed();
  // Every open scene, at the end of the frame as usual. The kept objects stay.
  void DestroyScenes();
  void DestroyEverything();

 private:
  friend class Component;
  friend class Object;

  static constexpr int MAX_TEARDOWN_ROUNDS = 8;

  void ShutDown(Object& object);
  // Those of the object and of everything below it, active or not, depth first.
  static void AddComponents(const Object& object, std::vector<Component*>& components);
  static void Release(const std::vector<Handle<Object>>& objects);
  void List(Component& component);
  void Unlist(Component& component);
  void CompactUpdates();

  std::shared_ptr<Object> _root;
  Object* _kept;
  std::vector<Handle<Component>> _toStart;
  std::vector<Component*> _updates;
  std::vector<Handle<Object>> _doomed;
  // Shared by nested activations, each of which works on the stretch that it added.
  std::vector<Component*> _affected;
};
