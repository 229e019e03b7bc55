/*
 * Adds the coin counter and ties its text and icon to a view of the player's coin tokens. The
 * parts are found by the names "Label" and "Icon", which the themed counter has to keep.
 */
#include "content/rewards/RewardTemplates.h"
#include "content/theme/Gauges.h"
#include "shell/rewards/ResourceView.h"

namespace Game::MainGame {

theme::Widget<Image> AddCoinCounter(Object& parent) {
  const auto counter = theme::Counter(parent, "coin").Named("CoinCounter").At(theme::TOP_RIGHT, {-166, -120});
  auto& view = counter.Add<ResourceView>();
  view.type = Enum::ResourceType::CoinToken;
  view.text = counter.Part<Text>("Label");
  view._iconImg = counter.Part<Image>("Icon");
  return counter;
}

}  // namespace Game::MainGame
