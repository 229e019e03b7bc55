#include "foundation/common/Logger.h"

#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"
#include "platform/device/Device.h"

namespace DUZ::Common {

void Logger::Log(std::string_view message) { ::Log::Info("{}", message); }
void Logger::LogWarning(std::string_view message) { ::Log::Warning("{}", message); }
void Logger::LogError(std::string_view message) { ::Log::Error("{}", message); }

void Logger::ShowAndroidToastMessage(const std::string& message) { Platform::GetDevice().ShowToast(message); }

void Logger::Write(::Log::Level level, const std::type_info& writer, std::string_view message) {
  if (::Log::IsEnabled()) ::Log::Write(level, FormatString(writer, message));
}

const std::string& Logger::FormatString(const std::type_info& writer, std::string_view message) {
  return PerRun<Logger>()._stringBuilder.assign("[").append(TypeName(writer)).append("]: ").append(message);
}

}  // namespace DUZ::Common
