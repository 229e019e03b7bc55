#include "platform/desktop/ReportFile.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "platform/desktop/DesktopForm.h"
#include "platform/services/JsonObject.h"

namespace Platform {
namespace {

std::string LineOf(const std::string& event, const std::vector<AnalyticsParameter>& parameters) {
  auto params = nlohmann::ordered_json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { params[parameter.key] = value; }, parameter.value);
  }
  return ToText(nlohmann::ordered_json{{"event", event}, {"params", params}}) + '\n';
}

}  // namespace

ReportFile::ReportFile(std::string_view name) : _path(ServiceFile(name)) {}

void ReportFile::Write(const std::string& event, const std::vector<AnalyticsParameter>& parameters) {
  const std::string line = LineOf(event, parameters);
  try {
    MakeRoom(line.size());
    Files::Append(_path, line);
    _failing = false;
  } catch (const std::system_error& error) {
    if (!std::exchange(_failing, true)) Log::Alert("Reports are being dropped. {}", error.what());
  }
}

void ReportFile::MakeRoom(std::size_t bytes) const {
  if (Files::Exists(_path) && std::filesystem::file_size(_path) + bytes > MAX_BYTES) {
    std::filesystem::rename(_path, _path + ".old");
  }
}

}  // namespace Platform
