#pragma once

#include <string>
#include <utility>

#include "engine/assets/Catalogue.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"

namespace DUZ::DesignPattern {

// The base of an overlay that is built anew from its template for each showing, and of which the run keeps
// the one last built. Unlike a singleton it is never searched for nor made on demand, and whether a new one
// replaces the last is the overlay's own choice: it calls Hide first when it should.
template <class T>
class SoleOverlay : public Component {
 public:
  // The overlay last built, while it exists.
  static T* Instance() { return Stored().Get(); }
  // Takes the overlay last built away, if it is still there, and forgets it.
  static void Hide() {
    if (const Handle<T> overlay = std::exchange(Stored(), nullptr)) overlay->Deactive();
  }

  void Active() { GetObject().SetActive(true); }
  void Deactive() { GetObject().Dismiss(); }

 protected:
  // Builds one at the top of the active scene and makes it the instance; an earlier one is left as it is.
  static T& Instantiate(const std::string& address) {
    T& overlay = Catalogue::Instantiate(address, Scenes::Active()).template Get<T>();
    Stored() = overlay;
    return overlay;
  }

 private:
  struct Slot {
    Handle<T> overlay;
  };

  static Handle<T>& Stored() { return PerRun<Slot>().overlay; }
};

}  // namespace DUZ::DesignPattern

namespace Game {
using DUZ::DesignPattern::SoleOverlay;
}
