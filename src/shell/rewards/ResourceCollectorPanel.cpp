/*
 * Sends a number of icons from one place to another, grants the reward once they have all landed,
 * and then closes the panel. The number of icons is only for show: `amount` is granted whole,
 * whether 10 icons fly or none.
 */
#include "shell/rewards/ResourceCollectorPanel.h"

#include <algorithm>
#include <stdexcept>

#include "shell/rewards/RewardHandler.h"

namespace Game::MainGame {

Task<> ResourceCollectorPanel::ClaimReward(Enum::ResourceType resourceType, int amount, int amountObject,
                                           Handle<::RectTransform> from, Handle<::RectTransform> to,
                                           std::string source, std::string group) {
  std::vector<Task<>> flights;
  for (int i = 0; i < amountObject; ++i) flights.push_back(CreateIcon(resourceType).Collect(from, to));
  co_await WhenAll(std::move(flights));
  RewardHandler::GrantReward(source, group, resourceType, amount);
  Close();
}

ResourceCollectObject& ResourceCollectorPanel::CreateIcon(Enum::ResourceType resourceType) const {
  // The first entry for the type wins.
  const auto data = std::ranges::find(resourceCollectDatas, resourceType, &ResourceCollectData::resourceType);
  if (data == resourceCollectDatas.end()) {
    throw std::invalid_argument("There is no flying icon for " + EnumName(resourceType) + ".");
  }
  Object& icon = data->resourceObj->GetObject().Clone(content->GetObject());
  // Activates the clone itself, so the object it is copied from can stay inactive.
  icon.SetActive(true);
  return icon.Get<ResourceCollectObject>();
}

}  // namespace Game::MainGame
