#pragma once

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "playtest/Driver.h"
#include "support/LogWatch.h"
#include "support/TempDir.h"

// What a returning player has on the device.
struct SavedGame {
  int level = 1;
  int coins = 0;
  int hints = 0;
  int rulers = 0;
  bool hadBoosterGifts = true;
  std::map<std::string, int> settings;
  // Configuration values, as an earlier fetch would have left them.
  std::map<std::string, std::string> config;
};

// Plays the whole game from its launch, on an empty data folder.
class Journey : public testing::Test, protected LogWatch {
 protected:
  Journey();

  // Quits the game if it is running, and launches it with `_options` on the same data folder.
  void Launch();
  // The same, and runs until the main scene is uncovered: the home screen, or level 1 for a new player.
  void Relaunch();
  void LaunchWith(const SavedGame& save);
  // The next launch goes on from the wall clock's time at the quit.
  void Quit();

  // Quits the game, and stores that save with the log switched on.
  void Store(const SavedGame& save);
  // A file for the outside services to read.
  void WriteServiceFile(const std::string& name, const std::string& text) const;

  // Runs frames until the transition has gone.
  void AwaitUncovered();
  // Until that panel is shown and has come to rest.
  void AwaitPanel(const std::string& panel);
  void AwaitGone(const std::string& panel);
  // Until nothing else is on the screen.
  void AwaitOnly(const std::string& panel);
  // From the home screen until the game screen is shown.
  void PressPlay();
  // Taps one free arrow after another until none is left.
  void ClearBoard();
  Playtest::GameState State() const { return _game->State(); }
  int Owned(const std::string& resource) const { return State().resources->at(resource); }
  // From now until the game quits, writes every grant and every spend into `_ledger`.
  void KeepLedger();

  std::vector<std::string> _ledger;
  TempDir _dataDir;
  Playtest::DriverOptions _options;
  std::optional<Playtest::Driver> _game;
};
