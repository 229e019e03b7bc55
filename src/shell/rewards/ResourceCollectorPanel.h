#pragma once

#include <string>
#include <vector>

#include "data/enums/ResourceType.h"
#include "shell/panels/Panel.h"
#include "shell/rewards/ResourceCollectObject.h"

namespace Game::MainGame {

// The icon that flies for a resource.
struct ResourceCollectData {
  Enum::ResourceType resourceType = Enum::ResourceType::None;
  Handle<ResourceCollectObject> resourceObj;
};

// A see-through panel in which icons fly to a counter.
class ResourceCollectorPanel : public Panel {
 public:
  // Flies `amountObject` icons, grants `amount` when the last has arrived, and closes. The caller has shown
  // the panel. It fails, and grants nothing, for a resource that has no icon.
  Task<> ClaimReward(Enum::ResourceType resourceType, int amount, int amountObject,
                     Handle<::RectTransform> from, Handle<::RectTransform> to, std::string source,
                     std::string group);

  // Filled by the template.
  std::vector<ResourceCollectData> resourceCollectDatas;
  Handle<::RectTransform> content;
  Handle<::RectTransform> coinParent;

 private:
  ResourceCollectObject& CreateIcon(Enum::ResourceType resourceType) const;
};

}  // namespace Game::MainGame
