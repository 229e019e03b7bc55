#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scenes.h"

namespace DUZ::DesignPattern {

// The base of a manager of which there is one. What it gets depends on how it becomes the instance:
// - left alone until its start, it gets OnStart then and lasts for the run;
// - found by Instance before its start, it gets no OnStart and ends with its scene;
// - made by Instance, it gets OnStart at once and ends with its scene.
template <class T>
class MonoSingleton : public Component {
 public:
  static T& Instance() {
    if (!Stored()) Stored() = Scenes::Find<T>();
    if (!Stored()) Create();
    return *Stored();
  }

  // Neither searches nor creates.
  static T* Current() { return Stored().Get(); }
  static bool HasInstance() { return Current() != nullptr; }

 protected:
  virtual void OnStart() {}

  void Start() override {
    if (!HasInstance()) {
      Stored() = static_cast<T*>(this);
      GetObject().KeepAcrossScenes();
      OnStart();
    } else if (Current() != this) {
      GetObject().Destroy();
    }
  }

 private:
  struct Slot {
    Handle<T> _instance;
  };

  static Handle<T>& Stored() { return PerRun<Slot>()._instance; }

  static void Create() {
    T& created = Object::Create(TypeName<T>() + "_AutoCreated").template Add<T>();
    Stored() = created;
    static_cast<MonoSingleton&>(created).OnStart();
  }
};

}  // namespace DUZ::DesignPattern

namespace Game {
using DUZ::DesignPattern::MonoSingleton;
}
