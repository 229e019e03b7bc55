/*
 * Builds the panel whose icons stand for collected resources. It holds one hidden original for
 * each kind of token, and a separate, stretched box as the panel's content. A further kind of
 * token needs its own entry in the list here.
 */
#include "content/rewards/RewardTemplates.h"
#include "content/theme/Theme.h"
#include "shell/rewards/ResourceCollectorPanel.h"

namespace Game::MainGame {
namespace {

using Enum::ResourceType;

ResourceCollectData FlyingIcon(Object& parent, ResourceType type, const char* art) {
  // The builder has run by the time AddChild returns, so the component that it adds can be fetched
  // below. The art's name also serves as the child's name.
  Object& icon = parent.AddChild(art, [art](Object& root) {
    theme::Picture(theme::Place(root).Hidden(), art).Size(104);
    root.Add<ResourceCollectObject>();
  });
  return {type, icon.Get<ResourceCollectObject>()};
}

}  // namespace

void BuildResourceCollectorPanel(Object& root) {
  auto& panel = theme::AddPanel<ResourceCollectorPanel>(root, theme::Entrance::AtOnce);
  const auto originals = theme::Box(root, "Originals");
  panel.resourceCollectDatas = {FlyingIcon(originals, ResourceType::CoinToken, "coin"),
                                FlyingIcon(originals, ResourceType::HintToken, "bulb"),
                                FlyingIcon(originals, ResourceType::RulerToken, "ruler")};
  panel.coinParent = originals;
  panel.content = theme::Box(root, "Content").Stretch();
}

}  // namespace Game::MainGame
