#pragma once

#include "ads_analytics/trackers/Tracker.h"

namespace Game::MainGame::Tracker {

// Asks for a rating after some of the won levels, until the player has given one.
class ReviewPopUpTracker : public Modules::Tracker::Tracker {
 public:
  // In the settings: 1 once the question is settled.
  static constexpr const char* REVIEW_SAVE = "Review";

  void Init() override;
  void Dispose() override { _listening.Cancel(); }
  void Start() override {}

  // A cool-down of 0 asks at the start level only, and one of -1 at every level from there on.
  static bool CanShow(int currentLevel, int startLevel, int coolDownLevel);
};

}  // namespace Game::MainGame::Tracker
