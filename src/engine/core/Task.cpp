#include "engine/core/Task.h"

#include "engine/core/Log.h"

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr first;
  for (const Task<>& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      // Only one can be thrown, and the others must not get lost.
      if (first) {
        Log::Exception();
      } else {
        first = std::current_exception();
      }
    }
  }
  if (first) std::rethrow_exception(first);
}
