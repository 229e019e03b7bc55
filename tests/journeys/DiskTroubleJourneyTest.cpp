/*
 * Plays through wins while the save file cannot be written, once for each kind of trouble, and
 * checks that play goes on, the log stays short and progress is stored after the trouble ends.
 * Tests begin the trouble before a relaunch, so the game starts up with it.
 */
#include "journeys/Journey.h"
#include "support/DiskTrouble.h"

namespace {

enum class Trouble { FullDisk, ReadOnlyFolder };

class DiskTroubleJourney : public Journey, public testing::WithParamInterface<Trouble> {
 protected:
  void BeginTrouble() {
    if (GetParam() == Trouble::FullDisk) _fullDisk.emplace();
    if (GetParam() == Trouble::ReadOnlyFolder) _readOnly.emplace(_dataDir.Path());
  }

  void EndTrouble() {
    // Resetting an empty optional does nothing, so both can be reset whichever trouble was begun.
    _fullDisk.reset();
    _readOnly.reset();
  }

  void WinAndGoOn() {
    _game->Until("GamePanel");
    ClearBoard();
    AwaitPanel("LevelCompletePanel");
    _game->Press("LevelCompletePanel", "NextLevel");
    // Equal numbers mean that the level now loaded is the one the win unlocked.
    _game->Until([this] { return State().loaded == State().level && State().canTap == true; },
                 "the next level");
  }

  int Complaints() const { return Logged("Cannot save to " + _dataDir.PathOf("settings.db")); }

 private:
  std::optional<FullDisk> _fullDisk;
  std::optional<ReadOnlyFolder> _readOnly;
};

TEST_P(DiskTroubleJourney, ANewPlayerPlaysOnAndIsToldOnce) {
  BeginTrouble();
  Relaunch();
  WinAndGoOn();
  WinAndGoOn();
  Quit();
  EndTrouble();
  EXPECT_EQ(Complaints(), 1);
  EXPECT_THAT(_log, testing::SizeIs(testing::Lt(10))) << "One trouble must not flood the log.";
}

TEST_P(DiskTroubleJourney, AReturningPlayerKeepsTheSaveAndWhatIsWonMeanwhileIsStoredOnceItCanBe) {
  Store({.level = 2, .coins = 100});
  WriteServiceFile("remote_config.json", R"({"show_level_name": "true"})");
  BeginTrouble();
  Relaunch();
  PressPlay();
  WinAndGoOn();
  EndTrouble();
  EXPECT_EQ(Complaints(), 1);

  // Gives the game time to save again before the relaunch reads the file.
  _game->Wait(2s);
  EXPECT_EQ(Logged("works again"), 1);
  Relaunch();
  EXPECT_EQ(State().level, 3);
  // The 100 stored coins plus 40 for the win.
  EXPECT_EQ(State().resources->at("CoinToken"), 140);
}

INSTANTIATE_TEST_SUITE_P(Troubles, DiskTroubleJourney,
                         testing::Values(Trouble::FullDisk, Trouble::ReadOnlyFolder), [](const auto& run) {
                           return run.param == Trouble::FullDisk ? "FullDisk" : "ReadOnlyFolder";
                         });

}  // namespace
