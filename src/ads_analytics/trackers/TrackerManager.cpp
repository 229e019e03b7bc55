/*
 * Keeps trackers under their concrete class and passes Init, Start and Dispose on to each of them.
 */
#include "ads_analytics/trackers/TrackerManager.h"

#include <stdexcept>

namespace Game::Modules::Tracker {

void TrackerManager::Register(std::unique_ptr<Tracker> tracker) {
  const Tracker& added = *tracker;
  // Taken through a reference to a polymorphic object, typeid gives the concrete class, which is
  // the key that GetTracker looks up.
  const std::type_info& type = typeid(added);
  if (!_trackers.try_emplace(type, std::move(tracker)).second) {
    throw std::invalid_argument(TypeName(type) + " is registered already.");
  }
}

void TrackerManager::Init() {
  for (const auto& [type, tracker] : _trackers) tracker->Init();
}

void TrackerManager::StartTracker() {
  for (const auto& [type, tracker] : _trackers) tracker->Start();
}

void TrackerManager::OnDestroy() {
  for (const auto& [type, tracker] : _trackers) tracker->Dispose();
}

}  // namespace Game::Modules::Tracker
