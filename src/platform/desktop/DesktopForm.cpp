/*
 * Finds, reads and sets aside the files that the desktop services work on, and makes their random
 * identifiers.
 */
#include "platform/desktop/DesktopForm.h"

#include <filesystem>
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

void SetServiceFileAside(std::string_view name, std::string_view reason) {
  std::string aside = fmt::format("{}.damaged", name);
  // The first free name is taken, so earlier damaged copies survive: a.json.damaged, then
  // a.json.damaged.2, then a.json.damaged.3.
  for (int copy = 2; Files::Exists(ServiceFile(aside)); ++copy)
    aside = fmt::format("{}.damaged.{}", name, copy);
  // With an error code the rename does not throw, which matters as ReadServiceJson calls this from
  // its catch block.
  std::error_code error;
  std::filesystem::rename(ServiceFile(name), ServiceFile(aside), error);
  if (error)
    return Log::Alert("{} is damaged, and cannot be moved aside: {}. {}", name, error.message(), reason);
  Log::Alert("{} is damaged, and counts as missing. Its text is kept in {}. {}", name, aside, reason);
}

std::string RandomIdentifier() {
  std::random_device random;
  // Padding each 32-bit draw to eight digits keeps the length at 32 even when a draw is small.
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace Platform
