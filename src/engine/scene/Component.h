#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Cancellation.h"
#include "engine/core/Handle.h"

class Object;

// A piece of behaviour on an Object, made by Object::Add. The failure of a hook is logged and stops nothing.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // Not yet available in the constructor.
  Object& GetObject() const { return *_object; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in its scene.
  bool IsRunning() const { return _running; }
  // Ends this component at once. Its object stays.
  void Remove();

  CancellationToken WhileAlive() const { return _life.Token(); }
  // Cancelled at the next OnDisable, and already cancelled while the component is not running.
  CancellationToken WhileEnabled() const;
  std::shared_ptr<const void> KeepMemory() const;

 protected:
  // Once, when its object is first active; the whole template has been built by then.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, in the first frame that finds it running.
  virtual void Start() {}
  // Every frame after Start. A component without one of its own drops out of the frame loop.
  virtual void Update() { SetUpdating(false); }
  virtual void OnDisable() {}
  // Only if OnCreate was called. Handles to it and to its relatives still hold.
  virtual void OnDestroy() {}
  // The application went to the background or came back.
  virtual void OnPause(bool /*paused*/) {}
  // Its object's place in the world changed since it was last read. It must not change the scene.
  virtual void OnMoved() {}
  // Its object was given another parent, active or not.
  virtual void OnReparented() {}
  // Object::Clone gives each copy its original, of the same class, for what has changed since the template.
  virtual void CopyStateFrom(const Component& /*original*/) {}

  // Lets a component at rest leave the frame loop, and come back.
  void SetUpdating(bool updating);

 private:
  friend class ComponentList;
  friend class Object;
  friend class World;

  static constexpr int NOT_LISTED = -1;

  // Where it lies in its object's block of components, if it does. It fits in what would be padding.
  struct Place {
    // None for one with a heap block of its own.
    std::uint16_t size = 0;
    // What is left of the block after it.
    std::uint16_t roomAfter = 0;
  };

  void Create();
  void RefreshRunning();
  void RefreshUpdating();
  void RunStart();
  void ShutDown();

  Object* _object = nullptr;
  CancellationSource _life;
  // Renewed only when it is first asked for in a run: most components of a board never ask.
  mutable CancellationSource _run = CancellationSource::AlreadyCancelled();
  int _updateSlot = NOT_LISTED;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  bool _updating = true;
  bool _ended = false;
  Place _place;
};
