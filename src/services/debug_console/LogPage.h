#pragma once

#include <deque>
#include <string>

#include "engine/core/Log.h"
#include "services/debug_console/ConsoleLook.h"

namespace DebugConsole {

// Keeps the latest lines of the log, and shows them as Dear ImGui widgets.
class LogPage {
 public:
  void Add(Log::Level level, const std::string& text);
  std::size_t LineCount() const { return _lines.size(); }
  void Show(const ConsoleLook& look);

 private:
  struct Line {
    Log::Level level;
    std::string text;
  };

  std::deque<Line> _lines;
};

}  // namespace DebugConsole
