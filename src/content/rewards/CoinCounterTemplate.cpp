#include "content/rewards/RewardTemplates.h"
#include "content/theme/Gauges.h"
#include "shell/rewards/ResourceView.h"

theme::Widget<Image> AddCoinCounter(Object& parent) {
  const auto counter = theme::Counter(parent, "coin").Named("CoinCounter");
  auto& view = counter.Add<Game::MainGame::ResourceView>();
  view.type = Game::Enum::ResourceType::CoinToken;
  view.text = counter.Part<Text>("Label");
  view._iconImg = counter.Part<Image>("Icon");
  return counter;
}
