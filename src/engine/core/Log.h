#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>

#include "engine/core/Cancellation.h"

// The log goes to standard error. Main thread only.
namespace Log {

// Alerts and exceptions are written even while the log is switched off.
enum class Level { Info, Warning, Error, Alert, Exception };

bool IsEnabled();
void SetEnabled(bool enabled);
// With the echo off, lines reach only the listeners.
void SetEcho(bool echo);
void Listen(CancellationToken token, std::function<void(Level, const std::string&)> listener);

void Write(Level level, const std::string& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  if (IsEnabled()) Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  if (IsEnabled()) Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  if (IsEnabled()) Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// For what the player must be able to find out: a full disk, a broken asset, a damaged save.
template <class... Args>
void Alert(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Alert, fmt::format(format, std::forward<Args>(args)...));
}

// Writes and counts a failure that nobody handled. A cancellation is passed over.
void Exception(const std::exception_ptr& error = std::current_exception());
int FailureCount();

// Runs somebody else's code so that its failure cannot stop the caller.
template <class Action>
void Guarded(Action&& action) {
  try {
    action();
  } catch (...) {
    Exception();
  }
}

}  // namespace Log
