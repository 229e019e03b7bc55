#pragma once

#include <memory>

#include "engine/ui/RectTransform.h"
#include "services/debug_console/DebugOption.h"
#include "services/debug_console/ImGuiHost.h"
#include "services/debug_console/LogPage.h"

namespace DebugConsole {

// The open console: a page of options and a page with the log. Closed, its object is inactive and takes no
// part in a frame; Dear ImGui is not set up until it first opens.
class DebugPanel : public Component {
 public:
  static constexpr const char* ADDRESS = "DebugConsole";

  // Filled by the template.
  Handle<RectTransform> _pages;
  ConsoleLook _look;

  void Init(std::unique_ptr<DebugOption> options);
  void Open();
  void Close();

 protected:
  void OnCreate() override { _host = std::make_unique<ImGuiHost>(_look); }
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override { _host.reset(); }

 private:
  void ShowPages(OptionSheet& sheet);

  std::unique_ptr<DebugOption> _options;
  std::unique_ptr<ImGuiHost> _host;
  LogPage _log;
};

}  // namespace DebugConsole
