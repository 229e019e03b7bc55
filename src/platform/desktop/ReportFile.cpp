#include "platform/desktop/ReportFile.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "platform/desktop/DesktopForm.h"
#include "platform/services/JsonObject.h"

namespace Platform {
namespace {

std::string LineOf(const std::string& event, const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::ordered_json line{{"event", event}, {"params", nlohmann::ordered_json::object()}};
  auto& params = line["params"];
  // The ordered object is a list whose keys cannot move, so growing it would copy every entry made so far.
  params.get_ref<nlohmann::ordered_json::object_t&>().reserve(parameters.size());
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { params[parameter.key] = value; }, parameter.value);
  }
  return ToText(line) + '\n';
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
  if (const auto size = Files::SizeOf(_path); size && *size + bytes > MAX_BYTES) {
    std::filesystem::rename(_path, _path + ".old");
  }
}

}  // namespace Platform
