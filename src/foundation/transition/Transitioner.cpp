/*
 * Gives the whole run one overlay and passes fades on to it. In creates the overlay if need be,
 * while Out only waits for a creation that is already under way.
 */
#include "foundation/transition/Transitioner.h"

#include <stdexcept>

#include "engine/scene/World.h"
#include "foundation/loader/AssetLoader.h"

namespace DUZ::Transitioner {

Task<> Transitioner::Init() {
  if (Overlay()) co_return;
  std::optional<Task<>>& creation = PerRun<Transitioner>()._creation;
  // A finished creation that left no overlay to find is started afresh, so a failure does not last
  // for the whole run.
  if (!creation || creation->IsDone()) creation = Create();
  co_await *creation;
}

Task<> Transitioner::In(Seconds time) {
  co_await Init();
  co_await Overlay()->In(time);
}

Task<> Transitioner::Out(Seconds time) {
  // A copy, because Init may replace the shared task while this one waits.
  const std::optional<Task<>> creation = PerRun<Transitioner>()._creation;
  if (creation && !creation->IsDone()) co_await *creation;
  if (Overlay()) co_await Overlay()->Out(time);
}

Task<> Transitioner::Create() {
  const Handle<Object> instance =
      co_await Loader::AssetLoader::InstantiateObj(ADDRESS, &PerRun<World>().Kept());
  if (!instance || !instance->Find<ITransitioner>()) {
    if (instance) instance->Destroy();
    throw std::runtime_error("The transition overlay is missing or has no transitioner.");
  }
  PerRun<Transitioner>()._overlay = instance;
}

ITransitioner* Transitioner::Overlay() {
  const Handle<Object> overlay = PerRun<Transitioner>()._overlay;
  return overlay ? overlay->Find<ITransitioner>() : nullptr;
}

}  // namespace DUZ::Transitioner
