#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "ads_analytics/trackers/Tracker.h"
#include "foundation/patterns/PersistentSingleton.h"

namespace Game::Modules::Tracker {

// Holds one tracker of each class, and calls them in no particular order.
class TrackerManager : public PersistentSingleton<TrackerManager> {
 public:
  // Throws when there is one of that class already.
  void Register(std::unique_ptr<Tracker> tracker);
  void Init();
  void StartTracker();

  // The tracker of exactly that class.
  template <std::derived_from<Tracker> T>
  T* GetTracker() const {
    const auto found = _trackers.find(typeid(T));
    return found == _trackers.end() ? nullptr : static_cast<T*>(found->second.get());
  }

 protected:
  void OnDestroy() override;

 private:
  std::unordered_map<std::type_index, std::unique_ptr<Tracker>> _trackers;
};

}  // namespace Game::Modules::Tracker
