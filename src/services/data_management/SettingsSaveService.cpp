/*
 * Turns a record into JSON, encrypts it and puts the text in the settings store under the key as
 * given; loading runs the same steps backwards. Both directions share the one encryptor built from
 * the secret and the salt.
 */
#include "services/data_management/SettingsSaveService.h"

#include <stdexcept>

#include "engine/storage/Settings.h"
#include "foundation/toolkit/ToolkitError.h"

namespace Game::Modules::DataManagement {

using Plovex::Core::Toolkit::ToolkitError;
using Plovex::Core::Toolkit::Encryption::EncryptionService;
using Plovex::Core::Toolkit::Encryption::EncryptionType;

SettingsSaveService::SettingsSaveService(std::string_view secret, std::string_view salt)
    : _encryptor(EncryptionService::CreateEncryptAlgorithm(EncryptionType::AES_CBC, secret, salt)) {
  if (secret.size() != 32 || salt.size() != 16) {
    throw std::invalid_argument("The settings save needs a secret of 32 bytes and a salt of 16.");
  }
}

void SettingsSaveService::ClearSave(const std::string& key) { Settings::DeleteKey(key); }

bool SettingsSaveService::HasSave(const std::string& key) const { return Settings::HasKey(key); }

bool SettingsSaveService::Store(const RecordType& type, const void* data, const std::string& key) {
  // Load reads with the same TypeNames mode, and the two must change together.
  Settings::SetString(key, _encryptor->Encrypt(type.write(data, TypeNames::WhenDerived)));
  return true;
}

std::shared_ptr<void> SettingsSaveService::Load(const RecordType& type, const std::string& key) const {
  // Checked first, so that a missing entry gives null, while one that exists but fails to decrypt
  // throws below.
  if (!HasSave(key)) return nullptr;
  const std::optional<std::string> text = _encryptor->Decrypt(Settings::GetString(key));
  if (!text) throw ToolkitError("The saved " + key + " fails the cipher's check.");
  return type.read(*text, TypeNames::WhenDerived);
}

}  // namespace Game::Modules::DataManagement
