/*
 * Passes a record to the run's SaveUtility under its own Key().
 */
#include "services/data_management/SaveData.h"

#include "foundation/json/Json.h"
#include "services/data_management/SaveUtility.h"

template struct JsonRecord<Game::Modules::DataManagement::SaveData>;

namespace Game::Modules::DataManagement {

// The template sees SaveData, not the derived class, hence the need to register that class.
void SaveData::Save() { SaveUtility::Instance().Save(*this, Key()); }

void SaveData::ClearSave() { SaveUtility::Instance().ClearSave(Key()); }

}  // namespace Game::Modules::DataManagement
