/*
 * Appends events with their parameters to a report file, one line each, and moves a full file to a
 * second name. A failed write loses its line but does not throw a system error at the caller.
 */
#include "platform/desktop/ReportFile.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "platform/desktop/DesktopForm.h"
#include "platform/desktop/ReportLine.h"

namespace Platform {
namespace {

// The list is short, so looking back and ahead for a repeated key costs less than a map would.
void AddAll(ReportLine& line, const std::vector<AnalyticsParameter>& parameters) {
  const auto sameKey = [](const AnalyticsParameter& parameter) {
    return [&](const AnalyticsParameter& other) { return other.key == parameter.key; };
  };
  // A repeated key is written once, at its first place but with its last value: a=1, b=2, a=3
  // gives a=3, b=2. The search from the end always finds something, at the latest the parameter
  // itself.
  for (auto at = parameters.begin(); at != parameters.end(); ++at) {
    if (std::any_of(parameters.begin(), at, sameKey(*at))) continue;
    const auto last = std::find_if(parameters.rbegin(), parameters.rend(), sameKey(*at));
    std::visit([&](const auto& value) { line.Add(at->key, value); }, last->value);
  }
}

}  // namespace

ReportFile::ReportFile(std::string_view name) : _path(ServiceFile(name)), _oldPath(_path + ".old") {}

void ReportFile::Write(std::string_view event, const std::vector<AnalyticsParameter>& parameters) {
  ReportLine line(_line, event);
  AddAll(line, parameters);
  WriteLine(line.End());
}

void ReportFile::WriteLine(std::string_view line) {
  try {
    MakeRoom(line.size());
    Files::Append(_path, line);
    _failing = false;
  } catch (const std::system_error& error) {
    // A row of failures alerts once; a write that succeeds clears the flag, so the next failure
    // alerts again.
    if (!std::exchange(_failing, true)) Log::Alert("Reports are being dropped. {}", error.what());
  }
}

void ReportFile::MakeRoom(std::size_t bytes) const {
  // A line that fills the file to exactly MAX_BYTES still fits. A file that does not exist yet
  // needs no room.
  if (const auto size = Files::SizeOf(_path); size && *size + bytes > MAX_BYTES)
    Files::Rename(_path, _oldPath);
}

}  // namespace Platform
