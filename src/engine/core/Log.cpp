/*
 * Lines go through Write to standard error and to the listeners, with switches and the failure
 * count held per run. Exception turns a caught error into such a line and counts it first.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>

#include "engine/core/PerRun.h"
#include "engine/core/Signal.h"

namespace Log {
namespace {

// Indexed by Level, so the order must match the enumeration.
constexpr std::array LEVEL_NAMES{"info", "warning", "error", "alert", "exception"};

struct State {
  bool enabled = true;
  bool echo = true;
  int failures = 0;
  Signal<Level, const std::string&> lines;
};

void WriteFailure(const std::string& what) {
  ++PerRun<State>().failures;
  Write(Level::Exception, what);
}

}  // namespace

bool IsEnabled() { return PerRun<State>().enabled; }
void SetEnabled(bool enabled) { PerRun<State>().enabled = enabled; }
void SetEcho(bool echo) { PerRun<State>().echo = echo; }
int FailureCount() { return PerRun<State>().failures; }

void Listen(CancellationToken token, std::function<void(Level, const std::string&)> listener) {
  PerRun<State>().lines.Subscribe(token, std::move(listener));
}

void Write(Level level, const std::string& line) {
  const State& state = PerRun<State>();
  // Relies on Alert and Exception being the last two levels.
  if (!state.enabled && level < Level::Alert) return;
  if (state.echo) std::fprintf(stderr, "%s: %s\n", LEVEL_NAMES[static_cast<int>(level)], line.c_str());
  state.lines.Emit(level, line);
}

void Exception(const std::exception_ptr& error) {
  // Rethrowing is how the type is found. Cancelled must be caught before its base std::exception,
  // and a null pointer writes nothing.
  try {
    if (error) std::rethrow_exception(error);
  } catch (const Cancelled&) {
    return;
  } catch (const std::exception& failure) {
    WriteFailure(failure.what());
  } catch (...) {
    WriteFailure("Unknown exception.");
  }
}

}  // namespace Log
