#pragma once

#include "foundation/patterns/MonoSingleton.h"

namespace DUZ::DesignPattern {

// A manager that lasts for the run also when Instance had to make it.
template <class T>
class PersistentSingleton : public MonoSingleton<T> {
 protected:
  void OnStart() override { this->GetObject().KeepAcrossScenes(); }
};

}  // namespace DUZ::DesignPattern

namespace Game {
using DUZ::DesignPattern::PersistentSingleton;
}
