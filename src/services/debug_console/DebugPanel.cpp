/*
 * Runs the console frame by frame: Update lays out the tabs through the ImGuiHost, and the console
 * render pass draws the result. Log lines arrive separately, through the listener that Init sets.
 */
#include "services/debug_console/DebugPanel.h"

#include <imgui.h>

#include "engine/render/Drawing.h"
#include "engine/scene/Object.h"
#include "services/debug_console/OptionsPage.h"

namespace DebugConsole {

void DebugPanel::Init(std::unique_ptr<DebugOption> options) {
  _options = std::move(options);
  // Bound to the component's life rather than to its being enabled, so lines also gather while the
  // console is closed.
  Log::Listen(WhileAlive(), [this](Log::Level level, const std::string& line) { _log.Add(level, line); });
}

void DebugPanel::Open() { GetObject().SetActive(true); }
void DebugPanel::Close() { GetObject().SetActive(false); }

void DebugPanel::OnEnable() {
  Drawing::OnPass(Drawing::Pass::Console).Subscribe(WhileEnabled(), [this](Batcher& batcher) {
    _host->Draw(batcher);
  });
}

void DebugPanel::Update() {
  OptionsPage options(_look);
  _host->RunFrame(_pages->CanvasRect(), [&] { ShowPages(options); });
  options.RunChosenAction();
}

void DebugPanel::ShowPages(OptionSheet& sheet) {
  if (!ImGui::BeginTabBar("Pages")) return;
  if (ImGui::BeginTabItem("Options")) {
    ImGui::BeginChild("Rows");
    // Guarded stops a throw from Describe, so the calls that close the child, the tab and the bar
    // still run, as Dear ImGui needs.
    Log::Guarded([&] { _options->Describe(sheet); });
    ImGui::EndChild();
    ImGui::EndTabItem();
  }
  // What follows ### is the tab's identity, which must not change with the count.
  if (ImGui::BeginTabItem(fmt::format("Log ({})###Log", _log.LineCount()).c_str())) {
    _log.Show(_look);
    ImGui::EndTabItem();
  }
  ImGui::EndTabBar();
}

}  // namespace DebugConsole
