#pragma once

#include "ads_analytics/trackers/Tracker.h"

namespace Game::MainGame::Tracker {

// Reports the start and the end of every level that was not picked at random, and the end of its tutorial.
class LevelTracker : public Modules::Tracker::Tracker {
 public:
  void Init() override;
  void Dispose() override { _listening.Cancel(); }
  void Start() override {}
};

}  // namespace Game::MainGame::Tracker
