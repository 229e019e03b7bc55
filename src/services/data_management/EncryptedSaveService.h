#pragma once

#include <string_view>

#include "services/data_management/ISaveHandler.h"

namespace Game::Modules::DataManagement {

// Keeps each record in a file of the data folder's "saves" folder: a fresh initialisation vector, then its
// JSON under AES-128. A file that cannot be read is set aside and loads as nothing stored. A failed save
// throws and leaves the old file.
class EncryptedSaveService : public ISaveHandler {
 public:
  // Throws unless the key has 16 bytes.
  explicit EncryptedSaveService(std::string_view secretKey);

  // A plain file name that is not the scratch name of another key's save.
  static bool IsPlainKey(std::string_view key);
  // Throws for a key that is not plain, and so does every operation.
  static std::string PathOf(const std::string& key);

  void ClearSave(const std::string& key) override;
  bool HasSave(const std::string& key) const override;

 private:
  bool Store(const RecordType& type, const void* data, const std::string& key) override;
  std::shared_ptr<void> Load(const RecordType& type, const std::string& key) const override;
  std::string Decrypt(std::string_view content) const;
  // Moves an unreadable file to the first free "<key>.unreadable", then ".unreadable.2" and so on.
  static std::string SetAside(const std::string& key, std::string_view content);

  std::string _secretKey;
};

}  // namespace Game::Modules::DataManagement
