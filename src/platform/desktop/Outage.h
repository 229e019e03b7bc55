#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/Task.h"
#include "engine/core/TypeName.h"
#include "platform/services/ServiceError.h"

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

// Ends when the service would answer, on the next frame at the earliest, and tells whether it worked.
template <class Service>
Task<bool> Answer(CancellationToken token) {
  co_await NextFrame(token);
  co_await Until([] { return GetOutage<Service>() != Outage::Hanging; }, token);
  co_return GetOutage<Service>() == Outage::None;
}

template <class Service>
Task<> AnswerOrFail(CancellationToken token) {
  if (!co_await Answer<Service>(token)) throw ServiceError(TypeName(typeid(Service)) + " is out of order.");
}

}  // namespace Platform
