#include "services/data_management/EncryptedSaveService.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "foundation/toolkit/AesCbc.h"

namespace Game::Modules::DataManagement {
namespace {

namespace AesCbc = Plovex::Core::Toolkit::Encryption::AesCbc;

// Records live in a folder of their own, so that no key can name the settings database or a report.
constexpr const char* SAVE_FOLDER = "saves/";
// A save writes beside the file under this ending first, so a key with it would be clobbered.
constexpr std::string_view DRAFT_ENDING = ".draft";

}  // namespace

bool EncryptedSaveService::IsPlainKey(std::string_view key) {
  return !key.empty() && key != "." && key != ".." && key.find_first_of("/\\") == key.npos &&
         key.find('\0') == key.npos && !key.ends_with(DRAFT_ENDING);
}

EncryptedSaveService::EncryptedSaveService(std::string_view secretKey) : _secretKey(secretKey) {
  if (secretKey.size() != 16) throw std::invalid_argument("The file save needs a key of 16 bytes.");
}

std::string EncryptedSaveService::PathOf(const std::string& key) {
  if (!IsPlainKey(key)) throw std::invalid_argument("The save key '" + key + "' is no plain file name.");
  return Files::InDataDir(SAVE_FOLDER + key);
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
  std::optional<std::string> content;
  try {
    content = Files::Read(path);
    return content ? type.read(Decrypt(*content), TypeNames::None) : nullptr;
  } catch (const std::exception&) {
    // A file that could not even be read stays where it is.
    const std::string kept = content ? fmt::format(" and is kept as {}", SetAside(key, *content)) : "";
    // The reason stays out of the log, since it may quote the decrypted text.
    Log::Alert("The save file {} cannot be read{}.", key, kept);
    return nullptr;
  }
}

// The next save would overwrite the only copy, which another key or a later build may still read.
std::string EncryptedSaveService::SetAside(const std::string& key, std::string_view content) {
  std::string aside = key + ".unreadable";
  for (int copy = 2; Files::Exists(PathOf(aside)); ++copy) aside = fmt::format("{}.unreadable.{}", key, copy);
  Files::Write(PathOf(aside), content);
  Files::Remove(PathOf(key));
  return aside;
}

std::string EncryptedSaveService::Decrypt(std::string_view content) const {
  return AesCbc::Decrypt(_secretKey, content.substr(0, AesCbc::BLOCK_SIZE),
                         content.substr(AesCbc::BLOCK_SIZE));
}

}  // namespace Game::Modules::DataManagement
