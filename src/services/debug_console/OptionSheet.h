#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>

namespace DebugConsole {

// The console's page of options. Each call adds a row, and applies what the tester did to it in this frame.
class OptionSheet {
 public:
  struct Action {
    const char* label;
    std::function<void()> run;
  };

  virtual ~OptionSheet() = default;

  virtual void Heading(const char* title) = 0;
  virtual void NumberField(const char* label, int& value) = 0;
  virtual void TextField(const char* label, std::string& value) = 0;
  virtual void Choice(const char* label, int& index, std::span<const char* const> names) = 0;
  // Side by side. The failure of an action is logged.
  virtual void Buttons(std::initializer_list<Action> actions) = 0;
};

}  // namespace DebugConsole
