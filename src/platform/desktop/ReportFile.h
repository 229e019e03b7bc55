#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Analytics.h"

namespace Platform {

// Where a desktop form puts what a real service would send: {"event": ..., "params": {...}} a line. Once a
// line as long has been written, writing one needs no memory.
class ReportFile {
 public:
  // A full file takes the place of the one before it, under its name with ".old" added.
  static constexpr std::uintmax_t MAX_BYTES = 2 << 20;

  explicit ReportFile(std::string_view name);

  // A line that cannot be written is lost. The first of a row of such failures is logged. A key given twice
  // keeps its first place and takes its last value, as in a JSON object.
  void Write(std::string_view event, const std::vector<AnalyticsParameter>& parameters = {});
  // A whole line, made with ReportLine.
  void WriteLine(std::string_view line);

 private:
  void MakeRoom(std::size_t bytes) const;

  std::string _path;
  std::string _oldPath;
  std::string _line;
  bool _failing = false;
};

}  // namespace Platform
