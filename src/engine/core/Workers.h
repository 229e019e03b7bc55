#pragma once

#include <functional>
#include <stop_token>

#include "engine/core/Task.h"

// Threads for work that would block a frame. Work owns what it uses and touches nothing of the engine. It
// must return soon after it is asked to stop, because quitting waits for it.
namespace Workers {

// The task ends on the main thread, on a later frame, with whatever the work threw.
Task<> Run(std::function<void(std::stop_token)> work);

template <class T>
Task<T> Compute(std::function<T(std::stop_token)> work) {
  const auto result = std::make_shared<std::optional<T>>();
  co_await Run([result, work = std::move(work)](std::stop_token stop) { *result = work(stop); });
  co_return std::move(**result);
}

// Ends the tasks of the work that is done. While some is still out, it first waits up to `patience` for it.
void Deliver(Seconds patience);

}  // namespace Workers
