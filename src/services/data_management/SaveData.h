#pragma once

#include <string>

namespace Game::Modules::DataManagement {

class ISaveable {
 public:
  virtual ~ISaveable() = default;

  virtual void Save() = 0;
};

// A record that stores itself through SaveUtility. For that, its class has to be registered with
// `RegisterJsonType<SaveData, TheRecord>()`.
class SaveData : public ISaveable {
 public:
  virtual std::string Key() const = 0;
  virtual void Init() = 0;
  virtual void OnStart() {}
  void Save() override;
  virtual void ClearSave();
};

}  // namespace Game::Modules::DataManagement
