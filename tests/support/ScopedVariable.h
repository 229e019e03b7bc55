#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets a variable of the environment, or takes it away when the value is none, for as long as this lives.
// Then the variable is as it was.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    Set(value);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() { Set(_old); }

 private:
  void Set(const std::optional<std::string>& value) const {
    if (value) {
      setenv(_name, value->c_str(), 1);
    } else {
      unsetenv(_name);
    }
  }

  const char* _name;
  std::optional<std::string> _old;
};
