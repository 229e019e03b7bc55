/*
 * Checks how many lines the log page keeps and where it cuts a long one, by drawing it in a Dear
 * ImGui context without a window or renderer and reading the text back.
 */
#include <gmock/gmock.h>
#include <imgui.h>

#include "services/debug_console/LogPage.h"

namespace DebugConsole {
namespace {

using testing::HasSubstr;
using testing::Not;

// The text that the page shows in a window large enough for all of it.
std::string Shown(LogPage& page) {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Keeps ImGui from writing its settings file to disk.
  io.IniFilename = nullptr;
  io.DisplaySize = {1e5f, 1e5f};
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  // Builds the font atlas, which NewFrame requires; the pixels themselves are not used.
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::Begin("Log");
  ImGui::LogToClipboard();
  page.Show({});
  ImGui::LogFinish();
  // Copied here because the clipboard text belongs to the context destroyed below.
  std::string text = ImGui::GetClipboardText();
  ImGui::End();
  ImGui::Render();
  ImGui::DestroyContext();
  return text;
}

TEST(LogPageTest, KeepsTheLatestLinesAndCutsALongOne) {
  LogPage page;
  for (int line = 0; line < 250; ++line) page.Add(Log::Level::Info, "line " + std::to_string(line));
  page.Add(Log::Level::Error, std::string(500, 'x'));
  EXPECT_EQ(page.LineCount(), 200u);
  const std::string shown = Shown(page);
  EXPECT_THAT(shown, Not(HasSubstr("line 50\n")));
  EXPECT_THAT(shown, HasSubstr("line 51\n"));
  EXPECT_THAT(shown, HasSubstr("line 249\n" + std::string(400, 'x')));
  EXPECT_THAT(shown, Not(HasSubstr(std::string(401, 'x'))));
}

}  // namespace
}  // namespace DebugConsole
