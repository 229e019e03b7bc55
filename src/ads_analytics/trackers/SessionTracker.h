#pragma once

#include "ads_analytics/trackers/Tracker.h"
#include "engine/core/Task.h"

namespace Game::MainGame::Gameplay {
struct LevelCreatedEvent;
}

namespace Game::MainGame::Tracker {

// Remembers that a level is being played, so that the next launch can report one that was left by quitting.
class SessionTracker : public Modules::Tracker::Tracker {
 public:
  void Init() override;
  void Dispose() override { _listening.Cancel(); }
  void Start() override;

  static void ClearLastState();

 private:
  void OnLevelCreated(const Gameplay::LevelCreatedEvent& event);
  Task<> ReportAbandonedLevel();

  bool _hasPlayedThisRun = false;
};

}  // namespace Game::MainGame::Tracker
