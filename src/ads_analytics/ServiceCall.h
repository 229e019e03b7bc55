#pragma once

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"

namespace Game::SDK {

// An outside service that is absent or fails costs the one call and a log line: the game goes on without it.
// Tells whether the call went through.
template <class Service, class Call>
bool CallService(Call&& call) {
  try {
    call(PerRun<Service>());
    return true;
  } catch (const std::exception& failure) {
    Log::Error("{} could not be called: {}", TypeName<Service>(), failure.what());
    return false;
  }
}

}  // namespace Game::SDK
