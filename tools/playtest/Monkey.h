#pragma once

#include <optional>
#include <string>

#include "playtest/Auditor.h"
#include "playtest/Dice.h"
#include "playtest/Driver.h"

namespace Playtest {

struct MonkeyOptions {
  // An empty folder.
  std::string dataDir;
  std::uint32_t seed = 1;
  Seconds gameTime = 30min;
  // Writes each prank, each change of screen and the game's log to standard error.
  bool trace = false;
};

// One player on one save, over many launches, whose moods swing between the bot's good sense and mischief.
// One seed gives one run.
class Monkey {
 public:
  explicit Monkey(MonkeyOptions options) : _options(std::move(options)), _dice(_options.seed) {}

  // Throws at the first fault, with what the screen showed.
  void Run();
  const Tally& GetTally() const { return _tally; }

 private:
  void Launch(int fps);
  void Prepare();
  void InventSave();
  void PlayUntil(double end);
  void Misbehave(double end);
  void ProveWayOn();
  void Note(const char* deed);
  std::string Situation() const;

  MonkeyOptions _options;
  Dice _dice;
  Tally _tally;
  Auditor _auditor{_tally};
  // What the wall clock says at the next launch: the player comes back after a while.
  std::chrono::system_clock::time_point _launchTime = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1);
  bool _hasSave = false;
  long _departures = 0;
  // Last, since it reports to the others until it has quit.
  std::optional<Driver> _game;
};

}  // namespace Playtest
