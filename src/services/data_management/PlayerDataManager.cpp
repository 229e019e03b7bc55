/*
 * Takes over the run's record, initialises it and refuses access while none is held.
 */
#include "services/data_management/PlayerDataManager.h"

#include <stdexcept>

namespace Game::Modules::DataManagement {

void PlayerDataManager::Init(std::shared_ptr<SaveData> saveData) {
  _saveData = std::move(saveData);
  // A null record has already replaced the old one when Data() throws here.
  Data().Init();
}

SaveData& PlayerDataManager::Data() const {
  if (!IsReady()) throw std::logic_error("PlayerDataManager holds no record.");
  return *_saveData;
}

}  // namespace Game::Modules::DataManagement
