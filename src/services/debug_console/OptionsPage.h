#pragma once

#include "services/debug_console/ConsoleLook.h"
#include "services/debug_console/OptionSheet.h"

namespace DebugConsole {

// One frame of the options, as Dear ImGui widgets.
class OptionsPage : public OptionSheet {
 public:
  explicit OptionsPage(const ConsoleLook& look) : _look(look) {}

  void Heading(const char* title) override;
  void NumberField(const char* label, int& value) override;
  void TextField(const char* label, std::string& value) override;
  void Choice(const char* label, int& index, std::span<const char* const> names) override;
  void Buttons(std::initializer_list<Action> actions) override;

  // For after the widgets, so that an action that fails cannot leave them half laid out.
  void RunChosenAction();

 private:
  const ConsoleLook& _look;
  std::function<void()> _chosen;
};

}  // namespace DebugConsole
