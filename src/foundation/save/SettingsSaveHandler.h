#pragma once

#include "foundation/save/ISaveHandler.h"

namespace DUZ::SaveLoadData {

// Keeps each record as one compact JSON text in the settings store.
class SettingsSaveHandler : public ISaveHandler {
 public:
  void ClearSave(const std::string& key) override;
  bool HasSave(const std::string& key) const override;
  std::string SetAside(const std::string& key) override;

 private:
  bool Store(const RecordType& type, const void* data, const std::string& key, TypeNames names) override;
  std::shared_ptr<void> Load(const RecordType& type, const std::string& key, TypeNames names) const override;
};

}  // namespace DUZ::SaveLoadData
