#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Game::Support {

// Keeps the Text of its object showing one key of the string table, in the selected language.
class LocalizedText : public Component {
 public:
  explicit LocalizedText(std::string key) : _key(std::move(key)) {}

  const std::string& Key() const { return _key; }
  void SetKey(std::string key);

 protected:
  void OnEnable() override;

 private:
  void Refresh();

  std::string _key;
};

}  // namespace Game::Support
