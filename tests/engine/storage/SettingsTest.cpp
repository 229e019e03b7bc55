/*
 * Drives Settings through quits, kills, damaged files and failing disks, and checks Files, the
 * plain file access, under the same troubles. Most settings tests follow one path: a value is set,
 * the engine steps or closes, and Relaunch shows what reached the disk. A data folder admits one
 * game at a time, so the fixture's own engine has to be gone before OtherGame opens the same
 * folder in a child process. Scoped trouble objects make the disk fail for the length of a block,
 * and the recovery is watched after it.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "support/ChildProcess.h"
#include "support/DiskTrouble.h"
#include "support/EngineTest.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A second process that plays on a data folder until it is killed.
class OtherGame {
 public:
  // `play` never returns, and calls `report` to say how far it has come.
  using Report = std::function<void(int)>;
  // The engine is built inside the child, so its lock and its open database belong to that process
  // and end with it. Progress travels back as one line of text per number, which NextReport
  // parses.
  OtherGame(const std::string& dataDir, const std::function<void(Engine&, const Report&)>& play)
      : _process([&](const ChildProcess::Tell& tell) {
          Engine engine({.dataDir = dataDir});
          play(engine, [&tell](int progress) { tell(std::to_string(progress)); });
        }) {}

  int NextReport() {
    const std::optional<std::string> line = _process.NextLine();
    // A child that ends early, for instance because its engine threw, gives no line. The exception
    // then fails the test instead of letting it go on with a made-up number.
    if (!line) throw std::runtime_error("The other game ended.");
    return std::stoi(*line);
  }

 private:
  ChildProcess _process;
};

// A sound database, but one whose settings table has columns of its own. It uses a write-ahead log as ours
// do, so that opening it leaves its bytes as they are.
std::string ForeignDatabase() {
  const TempDir folder;
  sqlite3* database = nullptr;
  const bool made = sqlite3_open(folder.PathOf("other.db").c_str(), &database) == SQLITE_OK &&
                    sqlite3_exec(database,
                                 "PRAGMA journal_mode = WAL; CREATE TABLE settings(name TEXT, amount);"
                                 "INSERT INTO settings VALUES('level', 9)",
                                 nullptr, nullptr, nullptr) == SQLITE_OK;
  // SQLite wants the handle closed even when opening failed. Closing the last connection also
  // moves the write-ahead log into other.db, so the bytes read below hold the table and its row.
  sqlite3_close(database);
  if (!made) throw std::runtime_error("Cannot make the foreign database.");
  return folder.Read("other.db");
}

class SettingsTest : public EngineTest {
 protected:
  // Leaves the folder as a crash does, with the write-ahead log beside the database.
  void CrashAfter(const std::function<void(Engine&)>& action) {
    _engine.reset();
    // The OtherGame is a temporary: it lives until NextReport has returned, which is after the
    // action is done, and its process is ended at the close of this statement.
    OtherGame(_dataDir.Path(), [&](Engine& engine, const auto& report) {
      action(engine);
      report(0);
      // Returning from here would destroy the engine in good order, and that is a quit, not a
      // crash.
      pause();
    }).NextReport();
  }

  void CrashAtLevel(int level) {
    CrashAfter([&](Engine& engine) {
      Settings::SetInt("level", level);
      engine.Step(_frameTime);
    });
  }

  // Leaves a cleanly closed save and no running engine, so a caller has to Relaunch before it uses
  // the settings again.
  void QuitAtLevel(int level) {
    Relaunch();
    Settings::SetInt("level", level);
    _engine.reset();
  }

  // Launches in the trouble, plays on, and expects it all to be saved once the trouble is over.
  template <class Trouble, class... Args>
  void ExpectToPlayThrough(int savedLevel, Args... args) {
    _log.clear();
    {
      const Trouble trouble(args...);
      // The launch itself happens in the trouble, so what was saved earlier must be readable
      // without writing anything.
      Relaunch();
      EXPECT_EQ(Settings::GetInt("level"), savedLevel);
      Settings::SetInt("level", savedLevel + 1);
      RunFor(3s);
      EXPECT_EQ(Settings::GetInt("level"), savedLevel + 1);
      // Three seconds leave time for several attempts, yet the player's log tells of the trouble
      // once.
      EXPECT_EQ(Logged("Cannot save to " + _dataDir.PathOf("settings.db")), 1);
    }
    // Nothing is set after the trouble ends: the engine has to try the pending save again by
    // itself. The Relaunch that follows proves the value is on the disk and not merely in memory.
    RunFor(2s);
    EXPECT_EQ(Logged("works again"), 1);
    Relaunch();
    EXPECT_EQ(Settings::GetInt("level"), savedLevel + 1);
  }
};

TEST_F(SettingsTest, ValuesKeepTheirKindAcrossLaunches) {
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  // The 29 bytes are 27 of SQL, the zero and one byte that is not valid UTF-8.
  const std::string awkward("'); DROP TABLE settings; --\0\xff", 29);
  Settings::SetInt("number", -7);
  Settings::SetString("digits", "42");
  Settings::SetString("empty", "");
  Settings::SetString(awkward, awkward);
  Settings::SetInt("gone", 1);
  // Lets a frame pass with the key present, so that the deletion has to undo a stored value and
  // not just a pending one.
  RunFrames();
  Settings::DeleteKey("gone");
  Relaunch();

  EXPECT_EQ(Settings::GetInt("number"), -7);
  // A value asked for as the other kind counts as absent. Nothing is converted, not even the
  // string 42 into a number.
  EXPECT_EQ(Settings::GetString("number", "fallback"), "fallback");
  EXPECT_EQ(Settings::GetString("digits"), "42");
  EXPECT_EQ(Settings::GetInt("digits", 5), 5);
  EXPECT_EQ(Settings::GetString("empty", "fallback"), "");
  EXPECT_EQ(Settings::GetString(awkward), awkward);
  EXPECT_FALSE(Settings::HasKey("gone"));
}

TEST_F(SettingsTest, AKillLeavesEachFrameWholeOrAbsent) {
  for (int round = 0; round < 20; ++round) {
    _engine.reset();
    int confirmed = 0;
    {
      OtherGame game(_dataDir.Path(), [&](Engine& engine, const auto& report) {
        while (true) {
          // Coins fall by 300 while tokens rise by 3, so a whole frame always has coins at -100
          // times tokens: 3 and -300, then 6 and -600. A frame saved in part breaks that. The
          // ballast between the two makes each save long enough for a kill to land inside it.
          Settings::SetInt("coins", Settings::GetInt("coins") - 300);
          Settings::SetString("ballast", std::string(20000, 'a' + Settings::GetInt("tokens") % 26));
          Settings::SetInt("tokens", Settings::GetInt("tokens") + 3);
          engine.Step(_frameTime);
          report(Settings::GetInt("tokens"));
        }
      });
      confirmed = game.NextReport();
      // The kill comes later each round, from 0 up to 1843 microseconds after the report, and so
      // meets the child at different points of its later frames.
      usleep(round * 97);
    }
    Relaunch();
    // Frames after the reported one may have been saved as well, so the count can be higher than
    // confirmed but never lower. The next round goes on from whatever was found here.
    ASSERT_GE(Settings::GetInt("tokens"), confirmed);
    ASSERT_EQ(Settings::GetInt("coins"), -100 * Settings::GetInt("tokens"));
  }
}

TEST_F(SettingsTest, GoingToTheBackgroundSavesWithoutAnotherFrame) {
  CrashAfter([](Engine& engine) {
    Settings::SetInt("before", 1);
    engine.SetPaused(true);
    // Set after the pause and followed by no step, so the kill must lose it. That shows the pause
    // did the saving.
    Settings::SetInt("after", 1);
  });
  Relaunch();
  EXPECT_TRUE(Settings::HasKey("before"));
  EXPECT_FALSE(Settings::HasKey("after"));
}

TEST_F(SettingsTest, ASecondGameOnTheFolderIsRefused) {
  _engine.reset();
  {
    OtherGame first(_dataDir.Path(), [](Engine&, const auto& report) {
      report(0);
      pause();
    });
    // Waits until the first game holds the folder. Without it Relaunch could get there first and
    // be let in.
    first.NextReport();
    EXPECT_THAT([&] { Relaunch(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already using " + _dataDir.Path())));
  }
  EXPECT_NO_THROW(Relaunch());
}

TEST_F(SettingsTest, DamagedFilesAreMovedAsideAndNeverOverwritten) {
  QuitAtLevel(9);
  // The first 4096 bytes stay as they were, so the file still begins like a database and the
  // damage lies further in.
  const std::string garbled = _dataDir.Read("settings.db").substr(0, 4096) + std::string(8192, 'x');
  const std::string foreign = ForeignDatabase();
  for (const std::string& damaged : {std::string("This is no database."), garbled, foreign}) {
    // The file may be exchanged only while no engine has it open.
    _engine.reset();
    _dataDir.Write("settings.db", damaged);
    Relaunch();
    // The foreign table does hold a level of 9, but its columns are not ours, so nothing may be
    // taken from it.
    EXPECT_FALSE(Settings::HasKey("level"));
    Settings::SetInt("level", 2);
    Relaunch();
    EXPECT_EQ(Settings::GetInt("level"), 2);
  }
  EXPECT_EQ(Logged("is damaged"), 3);
  // Each damaged file keeps a name of its own: the first gets the plain suffix, later ones are
  // numbered from 2.
  EXPECT_EQ(_dataDir.Read("settings.db.damaged"), "This is no database.");
  EXPECT_TRUE(_dataDir.Read("settings.db.damaged-2") == garbled);
  EXPECT_TRUE(_dataDir.Read("settings.db.damaged-3") == foreign);
}

// The file may be unreadable itself, or lie in a folder whose names cannot be looked up.
TEST_F(SettingsTest, ASaveThatCouldNotBeReadIsNotWrittenOver) {
  using std::filesystem::perms;
  QuitAtLevel(9);
  for (const auto& [path, needed] : {std::pair(_dataDir.PathOf("settings.db"), perms::owner_read),
                                     std::pair(_dataDir.Path(), perms::owner_exec)}) {
    _log.clear();
    {
      const ReadOnlyFolder trouble(_dataDir.Path());
      std::filesystem::permissions(path, needed, std::filesystem::perm_options::remove);
      Relaunch();
      // Access is back while the engine still runs, which makes a late save possible. It must not
      // happen, since this run began without knowing the 9 that is stored.
      std::filesystem::permissions(path, needed, std::filesystem::perm_options::add);
    }
    EXPECT_EQ(Logged("this run will not be saved"), 1) << path;
    Settings::SetInt("level", 1);
    RunFor(2s);
    Relaunch();
    EXPECT_EQ(Settings::GetInt("level"), 9) << path;
  }
}

TEST_F(SettingsTest, AFolderThatCouldNotBeMadeAtLaunchIsMadeByALaterSave) {
  _engine.reset();
  const std::string folder = _dataDir.PathOf("game");
  {
    std::optional<Engine> engine;
    {
      const ReadOnlyFolder trouble(_dataDir.Path());
      engine.emplace(EngineOptions{.dataDir = folder});
      Settings::SetInt("level", 3);
      engine->Step(_frameTime);
    }
    // No setting changes in these frames, so level 3 can reach the disk only through a repeated
    // attempt, which must also make the missing folder.
    for (int frame = 0; frame < 120; ++frame) engine->Step(_frameTime);
  }
  const Engine again({.dataDir = folder});
  EXPECT_EQ(Settings::GetInt("level"), 3);
}

TEST_F(SettingsTest, WithNoFolderTheSettingsLastOnlyForTheRun) {
  _engine.reset();
  const std::filesystem::path before = std::filesystem::current_path();
  // A file written by mistake to a relative path would land here, in an empty folder that can be
  // checked.
  std::filesystem::current_path(_dataDir.Path());
  {
    const Engine engine({});
    Settings::SetInt("level", 4);
    Settings::Commit();
    EXPECT_EQ(Settings::GetInt("level"), 4);
  }
  bool keptForTheNextRun = false;
  {
    const Engine again({});
    keptForTheNextRun = Settings::HasKey("level");
  }
  // Restored before the checks, with the answer kept in a variable, so that other tests do not
  // inherit the changed folder.
  std::filesystem::current_path(before);
  EXPECT_FALSE(keptForTheNextRun);
  EXPECT_TRUE(std::filesystem::is_empty(_dataDir.Path())) << "Nothing is written where the game was started.";
}

TEST_F(SettingsTest, AFullDiskLosesNothing) {
  // The three rounds start from no save, from a clean quit and from a crash that left a log. A
  // level never saved reads as 0.
  ExpectToPlayThrough<FullDisk>(0);
  QuitAtLevel(10);
  ExpectToPlayThrough<FullDisk>(10);
  CrashAtLevel(20);
  ExpectToPlayThrough<FullDisk>(20);

  _log.clear();
  {
    const FullDisk trouble;
    Settings::SetInt("level", 22);
    RunFrames();
  }
  RunFrames();
  EXPECT_EQ(Logged("works again"), 0) << "A disk that has just refused a write is left alone for a moment.";
  RunFor(1s);
  EXPECT_EQ(Logged("works again"), 1);
  Settings::SetInt("level", 23);
  RunFrames();
  EXPECT_EQ(Logged("works again"), 1) << "A recovery is told once.";
}

TEST_F(SettingsTest, AReadOnlyFolderLosesNothing) {
  ExpectToPlayThrough<ReadOnlyFolder>(0, _dataDir.Path());
  QuitAtLevel(10);
  ExpectToPlayThrough<ReadOnlyFolder>(10, _dataDir.Path());
  CrashAtLevel(20);
  ExpectToPlayThrough<ReadOnlyFolder>(20, _dataDir.Path());
}

TEST(FilesTest, AFailedWriteLeavesTheOldContent) {
  const TempDir folder;
  const std::string path = folder.PathOf("new/folder/file");
  EXPECT_EQ(Files::Read(path), std::nullopt);
  Files::Write(path, "old");
  Files::Append(path, "er");
  {
    const FullDisk trouble;
    EXPECT_THAT([&] { Files::Write(path, "new"); }, ThrowsMessage<std::system_error>(HasSubstr(path)));
    EXPECT_THROW(Files::Append(path, "new"), std::system_error);
  }
  {
    // The file holds the 5 bytes of "older", so a limit of 6 lets one byte of the append through.
    // That byte has to be taken back again.
    const FullDisk trouble(6);
    EXPECT_THROW(Files::Append(path, "new"), std::system_error) << "One byte fits, the rest does not.";
  }
  EXPECT_EQ(Files::Read(path), "older");
  Files::Remove(path);
  // An empty folder also shows that the failed writes left no temporary file behind.
  EXPECT_TRUE(std::filesystem::is_empty(folder.PathOf("new/folder")));
}

// Taking it for a missing file would let a new one be written over it.
TEST(FilesTest, AFileThatCannotBeReadThrows) {
  using std::filesystem::perms;
  const TempDir folder;
  const std::string path = folder.PathOf("locked");
  Files::Write(path, "kept");
  {
    const ReadOnlyFolder trouble(folder.Path());
    std::filesystem::permissions(path, perms::owner_read, std::filesystem::perm_options::remove);
    EXPECT_THAT([&] { Files::Read(path); }, ThrowsMessage<std::system_error>(HasSubstr(path)));
    std::filesystem::permissions(path, perms::owner_read, std::filesystem::perm_options::add);
  }
  EXPECT_EQ(Files::Read(path), "kept");
}

TEST(FilesTest, AnAppendMakesTheFoldersOnTheWayAndARefusedOneThrows) {
  const TempDir folder;
  const std::string path = folder.PathOf("new/folder/report");
  EXPECT_EQ(Files::SizeOf(path), std::nullopt);
  Files::Append(path, "one");
  Files::Append(path, "two");
  EXPECT_EQ(Files::Read(path), "onetwo");
  EXPECT_EQ(Files::SizeOf(path), 6u);
  const ReadOnlyFolder trouble(folder.Path());
  EXPECT_THROW(Files::Append(folder.PathOf("refused"), "one"), std::system_error);
}

}  // namespace
