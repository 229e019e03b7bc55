#pragma once

#include <optional>

#include "engine/scene/Object.h"
#include "foundation/transition/ITransitioner.h"

namespace DUZ::Transitioner {

// The run's one overlay, made from the catalogue when it is first wanted.
class Transitioner {
 public:
  static constexpr const char* ADDRESS = "Transitioner";

  static Task<> Init();
  static Task<> In(Seconds time = 500ms);
  // Does nothing if the overlay was never asked for.
  static Task<> Out(Seconds time = 500ms);

 private:
  static Task<> Create();
  static ITransitioner* Overlay();

  Handle<Object> _overlay;
  // Shared by all who ask while the overlay is on its way, so that there is only one.
  std::optional<Task<>> _creation;
};

}  // namespace DUZ::Transitioner
