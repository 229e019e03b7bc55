#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Log.h"

class Object;

namespace DUZ::Common {

// Log lines that begin with their writer's class: `Logger::Log(this, "Tapped")` gives "[Arrow]: Tapped".
// `specify` is the object that the line is about; our log is plain text and has no use for it.
class Logger {
 public:
  template <class Writer>
  static void Log(const Writer* obj, std::string_view message, const Object* /*specify*/ = nullptr) {
    Write(::Log::Level::Info, typeid(*obj), message);
  }

  // Any other message, such as a number, is turned into text only when the line is written: some are logged
  // in every frame of a gesture.
  template <class Writer, class Message>
    requires(!std::is_convertible_v<const Message&, std::string_view>)
  static void Log(const Writer* obj, const Message& message, const Object* specify = nullptr) {
    if (::Log::IsEnabled()) Log(obj, std::string_view(fmt::format("{}", message)), specify);
  }

  template <class Writer>
  static void LogWarn(const Writer* obj, std::string_view message, const Object* /*specify*/ = nullptr) {
    Write(::Log::Level::Warning, typeid(*obj), message);
  }

  template <class Writer>
  static void LogError(const Writer* obj, std::string_view message, const Object* /*specify*/ = nullptr) {
    Write(::Log::Level::Error, typeid(*obj), message);
  }

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);

  // Shows nothing: a warning never interrupts a player.
  static void DialogWarn(const void* /*obj*/, std::string_view /*msg*/) {}
  // Shown whether or not the log is on.
  static void ShowAndroidToastMessage(const std::string& message);

 private:
  static void Write(::Log::Level level, const std::type_info& writer, std::string_view message);
  static const std::string& FormatString(const std::type_info& writer, std::string_view message);

  std::string _stringBuilder;
};

}  // namespace DUZ::Common

namespace Game {
using DUZ::Common::Logger;
}
