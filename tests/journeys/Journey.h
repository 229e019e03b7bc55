#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "playtest/Driver.h"
#include "support/LogWatch.h"
#include "support/TempDir.h"

// Plays the whole game from its launch, on an empty data folder.
class Journey : public testing::Test, protected LogWatch {
 protected:
  Journey();

  // Quits the game if it is running, and launches it with `_options` on the same data folder.
  void Launch();
  void Quit();

  Playtest::GameState State() const { return _game->State(); }

  TempDir _dataDir;
  Playtest::DriverOptions _options;
  std::optional<Playtest::Driver> _game;
};
