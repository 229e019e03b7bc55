#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Log.h"

class Object;

namespace DUZ::Common {

// Log lines that begin with their writer's class: `Logger::Log(this, "Tapped")` gives "[Arrow]: Tapped".
// A message is a text or any other value, such as a number, which is turned into text only when the line is
// written: some are logged in every frame of a gesture.
// `specify` is the object that the line is about; our log is plain text and has no use for it.
class Logger {
 public:
  template <class Writer, class Message>
  static void Log(const Writer* obj, const Message& message, const Object* /*specify*/ = nullptr) {
    Write(::Log::Level::Info, &typeid(*obj), message);
  }

  template <class Writer, class Message>
  static void LogWarn(const Writer* obj, const Message& message, const Object* /*specify*/ = nullptr) {
    Write(::Log::Level::Warning, &typeid(*obj), message);
  }

  template <class Writer, class Message>
  static void LogError(const Writer* obj, const Message& message, const Object* /*specify*/ = nullptr) {
    Write(::Log::Level::Error, &typeid(*obj), message);
  }

  template <class Message>
  static void Log(const Message& message) {
    Write(::Log::Level::Info, nullptr, message);
  }

  template <class Message>
  static void LogWarning(const Message& message) {
    Write(::Log::Level::Warning, nullptr, message);
  }

  template <class Message>
  static void LogError(const Message& message) {
    Write(::Log::Level::Error, nullptr, message);
  }

  // Shows nothing: a warning never interrupts a player.
  static void DialogWarn(const void* /*obj*/, std::string_view /*msg*/) {}
  // Shown whether or not the log is on.
  static void ShowAndroidToastMessage(const std::string& message);

 private:
  template <class Message>
  static void Write(::Log::Level level, const std::type_info* writer, const Message& message) {
    if (!::Log::IsEnabled()) return;
    if constexpr (std::is_convertible_v<const Message&, const char*>) {
      // A message of none leaves the line at its prefix.
      const char* text = message;
      WriteLine(level, writer, text ? std::string_view(text) : std::string_view());
    } else if constexpr (std::is_convertible_v<const Message&, std::string_view>) {
      WriteLine(level, writer, message);
    } else {
      WriteLine(level, writer, fmt::format("{}", message));
    }
  }

  // Without a writer, the message stands alone.
  static void WriteLine(::Log::Level level, const std::type_info* writer, std::string_view message);
  static const std::string& FormatString(const std::type_info& writer, std::string_view message);

  std::string _stringBuilder;
};

}  // namespace DUZ::Common

namespace Game {
using DUZ::Common::Logger;
}
