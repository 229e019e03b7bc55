#pragma once

#include <memory>
#include <vector>

#include "foundation/patterns/EventManager.h"

// The events of that type from now on. The list lives as long as the run's event bus: a relaunch frees it.
template <class Event>
const std::vector<Event>& Record() {
  const auto heard = std::make_shared<std::vector<Event>>();
  Game::EventManager::SubscribeTo<Event>({}, [heard](const Event& event) { heard->push_back(event); });
  return *heard;
}
