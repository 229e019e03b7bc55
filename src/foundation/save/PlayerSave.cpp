/*
 * Does the untyped work behind the record templates: guarded loading, storing and clearing.
 * Storing runs the closure kept in a record's cache entry, because that closure still knows the
 * record's type.
 */
#include "foundation/save/PlayerSave.h"

#include "engine/core/Log.h"
#include "foundation/save/SettingsSaveHandler.h"

namespace DUZ::SaveLoadData {

PlayerSave::PlayerSave() : _saveHandler(std::make_unique<SettingsSaveHandler>()) {}

void PlayerSave::SaveAll() {
  for (const auto& [type, entry] : Instance()._cachedData) entry.save();
}

std::shared_ptr<void> PlayerSave::Load(const RecordType& type, const std::string& key) {
  try {
    return _saveHandler->LoadFile(type, key);
  } catch (const std::exception& error) {
    // The text has to be moved before null is returned, because Open then stores a fresh record
    // under the same key.
    Log::Alert("The saved {} cannot be read and starts afresh. Its text is kept under \"{}\". {}", key,
               _saveHandler->SetAside(key), error.what());
    return nullptr;
  }
}

void PlayerSave::Save(const std::type_info& type) {
  const auto cached = _cachedData.find(type);
  if (cached != _cachedData.end()) cached->second.save();
}

void PlayerSave::Clear(const std::type_info& type) {
  _saveHandler->ClearSave(TypeName(type));
  // With its entry gone from the cache, the next Get makes and stores a new record.
  if (const auto cached = _cachedData.extract(type)) _cleared.push_back(cached.mapped().record);
}

}  // namespace DUZ::SaveLoadData
