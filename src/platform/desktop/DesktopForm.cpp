#include "platform/desktop/DesktopForm.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace Platform {

std::string ServiceFile(std::string_view name) { return Files::InDataDir(fmt::format("services/{}", name)); }

std::optional<std::string> ReadServiceFile(std::string_view name) {
  try {
    return Files::Read(ServiceFile(name));
  } catch (const std::system_error& error) {
    Log::Alert("{}", error.what());
    return std::nullopt;
  }
}

std::string RandomIdentifier() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace Platform
