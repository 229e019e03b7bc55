#pragma once

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Game::SDK {

// An outside service that is absent or fails costs the one call and a log line: the game goes on without it.
template <class Service, class Call>
void CallService(Call&& call) {
  try {
    call(PerRun<Service>());
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
  }
}

}  // namespace Game::SDK
