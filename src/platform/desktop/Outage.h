#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/Task.h"

namespace Platform {

// What can be wrong with a desktop service. A failing one fails in the way its interface describes; a hanging
// one gives no answer until the outage is over.
enum class Outage { None, Failing, Hanging };

template <class Service>
struct OutageOf {
  Outage outage = Outage::None;
};

// `Service` is the interface: SetOutage<RemoteConfig>(Outage::Hanging).
template <class Service>
void SetOutage(Outage outage) {
  PerRun<OutageOf<Service>>().outage = outage;
}

template <class Service>
Outage GetOutage() {
  return PerRun<OutageOf<Service>>().outage;
}

}  // namespace Platform
