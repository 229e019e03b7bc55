#pragma once

#include "engine/core/Cancellation.h"

namespace Game::Modules::Tracker {

// Follows the game's events for as long as the TrackerManager holds it.
class Tracker {
 public:
  virtual ~Tracker() = default;

  // Subscribes.
  virtual void Init() = 0;
  // Unsubscribes.
  virtual void Dispose() = 0;
  // Once the analytics backend is ready.
  virtual void Start() = 0;

 protected:
  CancellationSource _listening;
};

}  // namespace Game::Modules::Tracker
