#include "journeys/Journey.h"

Journey::Journey() : _options{.dataDir = _dataDir.Path(), .launchTime = TEST_LAUNCH_TIME} {}

void Journey::Launch() {
  Quit();
  WatchNextRun();
  _game.emplace(_options);
}

void Journey::Quit() {
  if (_game) _options.launchTime = Time::WallClock();
  _game.reset();
}
