/*
 * Stores log lines in a bounded queue and draws them as wrapped, coloured text in a scrolling
 * child window. Show lays out the lines before it calls Scroll, which acts on that child and takes
 * the end of the text as its target.
 */
#include "services/debug_console/LogPage.h"

#include "services/debug_console/ImGuiStyle.h"

namespace DebugConsole {
namespace {

constexpr std::size_t MAX_LINES = 200;
constexpr std::size_t MAX_LINE_BYTES = 400;

Color ColorOf(Log::Level level, const ConsoleLook& look) {
  if (level == Log::Level::Info) return look.text;
  return level == Log::Level::Warning ? look.warning : look.error;
}

// A finger drags the text. Left at its end, the page follows new lines.
void Scroll() {
  const float textRight = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
  // The place where the press began decides, so a drag that starts on the scrollbar is left to the
  // scrollbar.
  const bool isOnText = ImGui::IsWindowHovered() && ImGui::GetIO().MouseClickedPos[0].x < textRight;
  if (isOnText && ImGui::IsMouseDragging(ImGuiMouseButton_Left)) {
    ImGui::SetScrollY(ImGui::GetScrollY() - ImGui::GetIO().MouseDelta.y);
  } else if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) {
    ImGui::SetScrollHereY(1);
  }
}

}  // namespace

void LogPage::Add(Log::Level level, const std::string& text) {
  // With 200 lines held, the next one pushes out the oldest.
  if (_lines.size() == MAX_LINES) _lines.pop_front();
  _lines.push_back({level, text.substr(0, MAX_LINE_BYTES)});
}

void LogPage::Show(const ConsoleLook& look) {
  if (!Log::IsEnabled()) ImGui::TextColored(ToImGui(look.heading), "The log is off: only failures show.");
  ImGui::BeginChild("Lines");
  ImGui::PushTextWrapPos();
  for (const Line& line : _lines) {
    // The text goes in as an argument, since a percent sign in a format string would be read as a
    // directive.
    ImGui::TextColored(ToImGui(ColorOf(line.level, look)), "%s", line.text.c_str());
  }
  ImGui::PopTextWrapPos();
  Scroll();
  ImGui::EndChild();
}

}  // namespace DebugConsole
