// The input is tried as an encrypted file, and then as the text inside one, which chance would never reach.

#include "data/records/ResourceData.h"
#include "engine/storage/Files.h"
#include "foundation/toolkit/AesCbc.h"
#include "fuzz/Target.h"
#include "services/data_management/EncryptedSaveService.h"

namespace Fuzz {
namespace {

using Game::MainGame::ResourceData;
using Game::Modules::DataManagement::EncryptedSaveService;
namespace AesCbc = Plovex::Core::Toolkit::Encryption::AesCbc;

// The corpus holds a file that was written with this key.
constexpr const char* KEY = "0123456789abcdef";
constexpr const char* FILE_NAME = "save";

bool Load(const std::string& content) {
  Files::Write(EncryptedSaveService::PathOf(FILE_NAME), content);
  EncryptedSaveService files(KEY);
  const auto record = files.LoadFile<ResourceData>(FILE_NAME);
  // An unreadable input is set aside, and a long run would keep millions of them.
  Files::Remove(EncryptedSaveService::PathOf(std::string(FILE_NAME) + ".unreadable"));
  if (!record) return false;
  files.Save(*record, FILE_NAME);
  const auto again = files.LoadFile<ResourceData>(FILE_NAME);
  Require(again && again->resources == record->resources, "what was saved can be read again");
  return true;
}

bool LoadBothWays(Stage& stage, const std::string& input) {
  if (!stage.IsRunning()) stage.StartEngine(/*onFolder=*/true);
  const std::string iv(AesCbc::BLOCK_SIZE, 'v');
  const bool isFile = Load(input);
  return Load(iv + AesCbc::Encrypt(KEY, iv, input)) || isFile;
}

}  // namespace

const Target ENCRYPTED{"encrypted", LoadBothWays};

}  // namespace Fuzz
