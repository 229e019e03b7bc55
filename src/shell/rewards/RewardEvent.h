#pragma once

#include <memory>

#include "data/enums/ResourceType.h"
#include "engine/scene/Object.h"
#include "foundation/patterns/IEvent.h"

namespace Game::MainGame {

// Asks where an icon of a resource should fly to. Of that resource's counters, the one that was enabled last
// answers. The bus hands its listeners a copy, so copies share the answer with the event that was raised.
class RewardEvent : public IEvent {
  struct Answer {
    float createTime = 0;
    Handle<Object> targetView;
  };

  std::shared_ptr<Answer> _answer = std::make_shared<Answer>();

 public:
  explicit RewardEvent(Enum::ResourceType type) : resourceType(type) {}

  Enum::ResourceType resourceType;
  // When the counter that answered was enabled.
  float& createTime = _answer->createTime;
  Handle<Object>& targetView = _answer->targetView;
};

}  // namespace Game::MainGame
