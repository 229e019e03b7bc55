/*
 * Checks how save records are stored, loaded, refused and cleared in two stores: encrypted base64
 * text in the settings, and an encrypted binary file under saves/. The openssl command line reads
 * what the services write and writes what they read, so the format itself is pinned and not just a
 * round trip. The fixture holds one service of each kind and a shared record; the last tests reach
 * the stores through SaveUtility and PlayerDataManager.
 */
#include <filesystem>

#include "engine/storage/Settings.h"
#include "foundation/json/Json.h"
#include "foundation/toolkit/Encoding.h"
#include "services/data_management/EncryptedSaveService.h"
#include "services/data_management/PlayerDataManager.h"
#include "services/data_management/SaveUtility.h"
#include "services/data_management/SettingsSaveService.h"
#include "support/EngineTest.h"
#include "support/Shell.h"

namespace Game::Modules::DataManagement {
namespace {

using Plovex::Core::Toolkit::ToHex;

// These are used as raw bytes, so their lengths matter: 32 bytes make an AES-256 key, and the 16
// bytes of SALT and FILE_KEY make one cipher block and an AES-128 key.
constexpr const char* SECRET = "a secret of thirty-two letters..";
constexpr const char* SALT = "a pinch of salt.";
constexpr const char* FILE_KEY = "sixteen letters.";

struct Pet {
  virtual ~Pet() = default;
};
BOOST_DESCRIBE_STRUCT(Pet, (), ())

struct Snake : Pet {
  int length = 3;
};
BOOST_DESCRIBE_STRUCT(Snake, (Pet), (length))

struct Diary : SaveData {
  std::string Key() const override { return "diary"; }
  void Init() override { text = "Dear diary"; }

  std::string text;
  std::shared_ptr<Pet> pet;
};
BOOST_DESCRIBE_STRUCT(Diary, (), (text, pet))

std::string OpenSsl(const std::string& options, std::string_view key, std::string_view iv) {
  // With -K and -iv, openssl takes the key and vector as hex and derives nothing from a password.
  return "openssl enc " + options + " -K " + ToHex(key) + " -iv " + ToHex(iv);
}

class DataManagementTest : public EngineTest {
 protected:
  DataManagementTest() { _diary.text = "蛇"; }

  Diary _diary;
  SettingsSaveService _settings{SECRET, SALT};
  EncryptedSaveService _files{FILE_KEY};
};

TEST_F(DataManagementTest, TheSettingsFormAgreesWithOpenSsl) {
  RegisterJsonType<Pet, Snake>();
  _diary.pet = std::make_shared<Snake>();
  EXPECT_TRUE(_settings.Save(_diary, "key"));
  EXPECT_EQ(Pipe(Settings::GetString("key"), OpenSsl("-d -aes-256-cbc -a -A", SECRET, SALT)),
            R"({"text":"蛇","pet":{"$type":"Snake","length":3}})");

  const std::string encrypt = OpenSsl("-aes-256-cbc -a -A", SECRET, SALT);
  Settings::SetString("key", Pipe(R"({"pet":{"$type":"Snake","length":9}})", encrypt));
  EXPECT_EQ(dynamic_cast<Snake&>(*_settings.LoadFile<Diary>("key")->pet).length, 9);

  // Diary is not registered as a Pet, so its name in $type is refused. Unlike the file store, this
  // one throws on bad content.
  Settings::SetString("key", Pipe(R"({"pet":{"$type":"Diary"}})", encrypt));
  EXPECT_THROW(_settings.LoadFile<Diary>("key"), JsonError);
  Settings::SetString("key", "broken");
  EXPECT_THROW(_settings.LoadFile<Diary>("key"), std::runtime_error);
}

TEST_F(DataManagementTest, TheFileFormAgreesWithOpenSslAndNeverRepeatsItsVector) {
  EXPECT_TRUE(_files.Save(_diary, "key"));
  const std::string file = _dataDir.Read("saves/key");
  // The first 16 bytes of the file are the vector in the clear, and the rest is the ciphertext.
  EXPECT_EQ(Pipe(file.substr(16), OpenSsl("-d -aes-128-cbc", FILE_KEY, file.substr(0, 16))),
            R"({"text":"蛇","pet":null})");
  // Saving the same record in a new run must still draw another vector, or both files would be
  // equal.
  Relaunch();
  _files.Save(_diary, "key");
  EXPECT_NE(_dataDir.Read("saves/key"), file);

  _dataDir.Write("saves/key", SALT + Pipe(R"({"text":"hello"})", OpenSsl("-aes-128-cbc", FILE_KEY, SALT)));
  EXPECT_EQ(_files.LoadFile<Diary>("key")->text, "hello");
}

TEST_F(DataManagementTest, AShortCorruptOrWronglyKeyedFileReadsAsNothingStoredAndIsKeptAside) {
  _files.Save(_diary, "key");
  const std::string file = _dataDir.Read("saves/key");
  // Loading under the wrong key moves the file aside, so the next Save does not overwrite it.
  EXPECT_EQ(EncryptedSaveService(SALT).LoadFile<Diary>("key"), nullptr);
  _files.Save(_diary, "key");
  EXPECT_EQ(_dataDir.Read("saves/key.unreadable"), file);

  std::string noLongerJson = file;
  // In CBC a bit flipped in the vector flips the same bit of the first plaintext block: '{' (0x7B)
  // becomes 'z' (0x7A). The padding stays valid, so decryption succeeds and the JSON parser is
  // what fails.
  noLongerJson[0] ^= 1;
  int copy = 1;
  // In turn: no bytes, part of a vector, a vector alone, a vector with one and a half blocks, and
  // text that is not JSON. The name key.unreadable is already taken, so these copies are numbered
  // from 2 to 6.
  for (const std::string& bad :
       {std::string(), file.substr(0, 7), file.substr(0, 16), file.substr(0, 40), noLongerJson}) {
    _dataDir.Write("saves/key", bad);
    EXPECT_EQ(_files.LoadFile<Diary>("key"), nullptr) << ToHex(bad);
    EXPECT_FALSE(_files.HasSave("key"));
    const std::string aside = "saves/key.unreadable." + std::to_string(++copy);
    EXPECT_TRUE(std::filesystem::exists(_dataDir.PathOf(aside))) << aside;
    EXPECT_EQ(_dataDir.Read(aside), bad);
  }
}

TEST_F(DataManagementTest, AFailedSaveLeavesTheOldFile) {
  _files.Save(_diary, "key");
  // A directory in the draft's place makes the save fail before the old file is touched.
  std::filesystem::create_directory(_dataDir.PathOf("saves/key.draft"));
  EXPECT_THROW(_files.Save(Diary(), "key"), std::system_error);
  EXPECT_EQ(_files.LoadFile<Diary>("key")->text, _diary.text);
}

TEST_F(DataManagementTest, AKeyThatIsNoPlainFileNameIsRefused) {
  // The explicit length keeps the zero byte, at which the string would otherwise end. The last key
  // would share its name with the draft of "key".
  const std::string keys[] = {"", ".", "..", "../key", "a/b", "a\\b", std::string("a\0b", 3), "key.draft"};
  for (const std::string& key : keys) {
    EXPECT_THROW(_files.Save(_diary, key), std::invalid_argument) << key;
    EXPECT_THROW(_files.LoadFile<Diary>(key), std::invalid_argument) << key;
    // The settings store takes any key, and loses it all the same.
    EXPECT_TRUE(_settings.Save(_diary, key)) << key;
    const auto stored = _settings.LoadFile<Diary>(key);
    ASSERT_TRUE(stored) << key;
    EXPECT_EQ(stored->text, _diary.text);
    SaveUtility::Clear(key);
    EXPECT_FALSE(_settings.HasSave(key)) << key;
  }
}

TEST_F(DataManagementTest, EachFormRefusesAKeyOfAnotherLengthThoughTheCipherWouldTakeIt) {
  EXPECT_THROW(EncryptedSaveService{SECRET}, std::invalid_argument);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_THROW((SettingsSaveService{FILE_KEY, SALT}), std::invalid_argument);
  EXPECT_THROW((SettingsSaveService{SECRET, SECRET}), std::invalid_argument);
}

TEST_F(DataManagementTest, NoKeyReachesTheGamesOwnFiles) {
  Settings::SetString("progress", "kept");
  // On disk already, so that a file put in the database's place would lose it.
  RunFrames();
  _dataDir.Write("services/report.jsonl", "sent");
  for (const std::string key : {"settings.db", "settings.db-wal", "services"}) {
    _files.Save(_diary, key);
    _files.ClearSave(key);
    SaveUtility::Clear(key);
  }
  Relaunch();
  EXPECT_EQ(Settings::GetString("progress"), "kept");
  EXPECT_EQ(_dataDir.Read("services/report.jsonl"), "sent");
}

TEST_F(DataManagementTest, ClearRemovesAKeyFromWhicheverStoreHoldsIt) {
  for (ISaveHandler* store : std::initializer_list<ISaveHandler*>{&_settings, &_files}) {
    store->Save(_diary, "key");
    EXPECT_TRUE(store->HasSave("key"));
    SaveUtility::Clear("key");
    EXPECT_FALSE(store->HasSave("key"));
    EXPECT_EQ(store->LoadFile<Diary>("key"), nullptr);
  }
}

TEST_F(DataManagementTest, TheCurrentRecordSavesItselfThroughEitherBackEnd) {
  RegisterJsonType<SaveData, Diary>();
  PlayerDataManager& manager = PlayerDataManager::Instance();
  EXPECT_FALSE(manager.IsReady());
  manager.Init(std::make_shared<Diary>());
  EXPECT_THROW(manager.Save(), std::logic_error);

  std::unique_ptr<ISaveHandler> stores[] = {std::make_unique<SettingsSaveService>(SECRET, SALT),
                                            std::make_unique<EncryptedSaveService>(FILE_KEY)};
  for (auto& store : stores) {
    SaveUtility::Instance().SetHandler(std::move(store));
    manager.Save();
    // A fresh Diary has no text, so this shows that the manager's Init ran the record's own Init.
    EXPECT_EQ(SaveUtility::Instance().LoadFile<Diary>("diary")->text, "Dear diary");
    manager.ClearSave();
    EXPECT_FALSE(SaveUtility::Instance().HasSave("diary"));
  }
}

}  // namespace
}  // namespace Game::Modules::DataManagement
