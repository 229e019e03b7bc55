#pragma once

#include "ads_analytics/trackers/Tracker.h"

namespace Game::MainGame::Tracker {

// Reports every grant and every spend, with the balance after it.
class ResourceTracker : public Modules::Tracker::Tracker {
 public:
  void Init() override;
  void Dispose() override { _listening.Cancel(); }
  void Start() override {}
};

}  // namespace Game::MainGame::Tracker
