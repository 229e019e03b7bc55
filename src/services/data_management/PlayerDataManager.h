#pragma once

#include <memory>

#include "foundation/patterns/PersistentSingleton.h"
#include "services/data_management/SaveData.h"

namespace Game::Modules::DataManagement {

// Holds the one current record for the run.
class PlayerDataManager : public PersistentSingleton<PlayerDataManager> {
 public:
  void Init(std::shared_ptr<SaveData> saveData);
  bool IsReady() const { return _saveData != nullptr; }

  // These throw while no record is held.
  SaveData& Data() const;
  void Save() { Data().Save(); }
  void ClearSave() { Data().ClearSave(); }

 private:
  std::shared_ptr<SaveData> _saveData;
};

}  // namespace Game::Modules::DataManagement
