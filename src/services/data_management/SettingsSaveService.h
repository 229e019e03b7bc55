#pragma once

#include "foundation/toolkit/EncryptionService.h"
#include "services/data_management/ISaveHandler.h"

namespace Game::Modules::DataManagement {

// Keeps each record in the settings store, as Base64 of its JSON under AES-256. Derived parts come back as
// themselves. Loading a broken entry throws.
class SettingsSaveService : public ISaveHandler {
 public:
  // Throws unless the secret has 32 bytes and the salt 16.
  SettingsSaveService(std::string_view secret, std::string_view salt);

  void ClearSave(const std::string& key) override;
  bool HasSave(const std::string& key) const override;

 private:
  bool Store(const RecordType& type, const void* data, const std::string& key) override;
  std::shared_ptr<void> Load(const RecordType& type, const std::string& key) const override;

  std::unique_ptr<Plovex::Core::Toolkit::Encryption::EncryptAlgorithm> _encryptor;
};

}  // namespace Game::Modules::DataManagement
