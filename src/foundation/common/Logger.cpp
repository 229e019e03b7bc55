/*
 * Hands lines to the log, prefixed when a writer is given, and toasts to the device.
 */
#include "foundation/common/Logger.h"

#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"
#include "platform/device/Device.h"

namespace DUZ::Common {

void Logger::ShowAndroidToastMessage(const std::string& message) { Platform::GetDevice().ShowToast(message); }

void Logger::WriteLine(::Log::Level level, const std::type_info* writer, std::string_view message) {
  if (writer) {
    ::Log::Write(level, FormatString(*writer, message));
  } else {
    ::Log::Write(level, std::string(message));
  }
}

const std::string& Logger::FormatString(const std::type_info& writer, std::string_view message) {
  // One buffer serves every line of a run, so the returned reference holds its text only until the
  // next call.
  return PerRun<Logger>()._stringBuilder.assign("[").append(TypeName(writer)).append("]: ").append(message);
}

}  // namespace DUZ::Common
