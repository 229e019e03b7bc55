#include "services/data_management/EncryptedSaveService.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "foundation/toolkit/AesCbc.h"

namespace Game::Modules::DataManagement {
namespace {

namespace AesCbc = Plovex::Core::Toolkit::Encryption::AesCbc;

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == name.npos &&
         name.find('\0') == name.npos;
}

}  // namespace

EncryptedSaveService::EncryptedSaveService(std::string_view secretKey) : _secretKey(secretKey) {
  if (secretKey.size() != 16) throw std::invalid_argument("The file save needs a key of 16 bytes.");
}

std::string EncryptedSaveService::PathOf(const std::string& key) {
  if (!IsPlainFileName(key)) throw std::invalid_argument("The save key '" + key + "' is no plain file name.");
  return Files::InDataDir(key);
}

void EncryptedSaveService::ClearSave(const std::string& key) { Files::Remove(PathOf(key)); }

bool EncryptedSaveService::HasSave(const std::string& key) const { return Files::Exists(PathOf(key)); }

bool EncryptedSaveService::Store(const RecordType& type, const void* data, const std::string& key) {
  const std::string iv = AesCbc::RandomIv();
  Files::Write(PathOf(key), iv + AesCbc::Encrypt(_secretKey, iv, type.write(data, TypeNames::None)));
  return true;
}

std::shared_ptr<void> EncryptedSaveService::Load(const RecordType& type, const std::string& key) const {
  const std::string path = PathOf(key);
  try {
    const std::optional<std::string> content = Files::Read(path);
    return content ? type.read(Decrypt(*content), TypeNames::None) : nullptr;
  } catch (const std::exception&) {
    // The reason stays out of the log, since it may quote the decrypted text.
    Log::Alert("The save file {} cannot be read.", key);
    return nullptr;
  }
}

std::string EncryptedSaveService::Decrypt(std::string_view content) const {
  return AesCbc::Decrypt(_secretKey, content.substr(0, AesCbc::BLOCK_SIZE),
                         content.substr(AesCbc::BLOCK_SIZE));
}

}  // namespace Game::Modules::DataManagement
