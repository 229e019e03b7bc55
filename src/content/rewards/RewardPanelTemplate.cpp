/*
 * Builds the reward pop-up: a gift, a list of rewards and a button that closes the panel. The list
 * holds two hidden templates, a slot and a plus sign, which its pool handler is given. The slot's
 * texts and icon start out empty and are reached through the fields of RewardSlot.
 */
#include "content/rewards/RewardTemplates.h"
#include "content/theme/Theme.h"
#include "foundation/pool/PoolHandler.h"
#include "services/text/TextWidgets.h"
#include "shell/rewards/RewardPanel.h"

namespace Game::MainGame {
namespace {

using namespace theme;
using Modules::Text::MeshUIText;

// The reward's own words, on a tag at the slot's top edge.
void AddTag(RewardSlot& slot) {
  // The tag's middle lies 8 below the slot's top edge. Being 52 high, it stands out 18 above the
  // edge and reaches 34 below it.
  const auto tag = Pill(slot.GetObject(), {200, 52}, Color::Rgb(RED.base)).At(TOP_RIGHT, {-104, -8});
  slot._extraObj = tag;
  slot._extraText = Readout(tag, Plain(34)).Stretch({.left = 20, .right = 20}).GetObject().Get<MeshUIText>();
}

void BuildSlot(Object& root) {
  auto& slot = Place(root).Size(CONTENT_WIDTH, 176).Hidden().Add<RewardSlot>();
  Rounded(root, SAND).Stretch();
  // The tile is 144 wide with its middle at 88, so it runs from 16 to 160. The same 16 is left
  // above and below it in the slot's 176, and the title begins at 184.
  const auto tile = Rounded(root, Color::Rgb(PURPLE.base), 32).Size(144).At(LEFT, {88, 0});
  slot._iconImg = Picture(tile, Sprite()).Size(112);
  // There is no sprite yet, so the image stays off instead of drawing an empty one.
  slot._iconImg->SetEnabled(false);
  slot._titleText =
      Readout(root, LeftAligned(NOTE)).Stretch({184, 16, 196, 16}).GetObject().Get<MeshUIText>();
  // It takes up 20 to 190 from the right edge, and the title stops at 196.
  slot._valueText =
      Readout(root, Plain(68, INK)).Size(170, 100).At(RIGHT, {-105, 0}).GetObject().Get<MeshUIText>();
  AddTag(slot);
  slot._prefix = "×";
  slot._useName = true;
  slot._useSmallIcon = false;
}

void BuildPlus(Object& root) { Picture(Place(root).Size(36).Hidden(), "plus").Size(36).Tinted(SOFT_INK); }

RewardPoolHandler& AddRewardList(Object& card) {
  Object& list = Column(card, 10).Named("Rewards");
  // The pool handler and the reward handler sit on the same object, which is also the parent of
  // both templates.
  list.Add<Modules::Pool::PoolHandler>()._templates = {list.AddChild("Slot", BuildSlot),
                                                       list.AddChild("Plus", BuildPlus)};
  auto& rewards = list.Add<RewardPoolHandler>();
  rewards.usePlus = true;
  return rewards;
}

}  // namespace

void BuildRewardPanel(Object& root) {
  auto& panel = AddPanel<RewardPanel>(root);
  const auto card = PopUp(root, "reward.title", ORANGE);
  Showcase(card, Art("gift"));
  panel._rewardPool = AddRewardList(card);
  TextButton(card, {"Close", panel, &RewardPanel::Close}, "reward.close");
}

}  // namespace Game::MainGame
