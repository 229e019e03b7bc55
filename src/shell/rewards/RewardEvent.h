#pragma once

#include "data/enums/ResourceType.h"
#include "engine/scene/Object.h"
#include "foundation/patterns/IEvent.h"

namespace Game::MainGame {

// Asks where an icon of a resource should fly to. Of that resource's counters, the one that was enabled last
// writes itself into the event.
struct RewardEvent : IEvent {
  float createTime = 0;
  Enum::ResourceType resourceType = Enum::ResourceType::None;
  Handle<Object> targetView;
};

}  // namespace Game::MainGame
