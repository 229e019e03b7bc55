/*
 * Reads and writes records as text entries in Settings, one per key, leaving the conversion to the
 * record type's own read and write.
 */
#include "foundation/save/SettingsSaveHandler.h"

#include <fmt/core.h>

#include "engine/storage/Settings.h"

namespace DUZ::SaveLoadData {

void SettingsSaveHandler::ClearSave(const std::string& key) { Settings::DeleteKey(key); }

bool SettingsSaveHandler::HasSave(const std::string& key) const { return Settings::HasKey(key); }

std::string SettingsSaveHandler::SetAside(const std::string& key) {
  std::string aside = key + ".unreadable";
  // Earlier copies are kept: for "A" the names tried are "A.unreadable", "A.unreadable.2", then
  // "A.unreadable.3".
  for (int copy = 2; Settings::HasKey(aside); ++copy) aside = fmt::format("{}.unreadable.{}", key, copy);
  // The entry read as an integer serves as the fallback text. The copy is written before the
  // original is deleted.
  Settings::SetString(aside, Settings::GetString(key, std::to_string(Settings::GetInt(key))));
  Settings::DeleteKey(key);
  return aside;
}

bool SettingsSaveHandler::Store(const RecordType& type, const void* data, const std::string& key,
                                TypeNames names) {
  Settings::SetString(key, type.write(data, names));
  return true;
}

std::shared_ptr<void> SettingsSaveHandler::Load(const RecordType& type, const std::string& key,
                                                TypeNames names) const {
  return HasSave(key) ? type.read(Settings::GetString(key), names) : nullptr;
}

}  // namespace DUZ::SaveLoadData
