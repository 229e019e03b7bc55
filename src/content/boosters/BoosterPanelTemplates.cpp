/*
 * Builds two booster pop-ups, the offer to buy one and the gift of one. Each builder adds the
 * panel component, then the card, and stores in the panel the parts that depend on the booster. A
 * button is given a name, the panel and one of its methods, so a click ends in the panel's own
 * code. Both builders require the booster list, so it must be in the catalogue by then.
 */
#include <fmt/core.h>

#include "content/boosters/BoosterContent.h"
#include "content/rewards/RewardTemplates.h"
#include "content/theme/Theme.h"
#include "engine/assets/Catalogue.h"
#include "shell/boosters/PurchaseBoosterPanel.h"
#include "shell/boosters/UnlockBoosterPanel.h"

namespace Game::MainGame {
namespace {

// Sets the rays turning and the icon breathing, and returns the icon alone, since that is the part
// the panels hold.
theme::Widget<Image> AddBoosterIcon(Object& card) {
  const auto showcase = theme::Showcase(card);
  const auto icon = showcase.Part<Image>("Icon");
  theme::Spin(showcase.Part<Image>("Rays"));
  theme::Breathe(icon);
  return icon;
}

theme::Widget<Text> AddDescription(Object& card) {
  return theme::Readout(card, theme::BODY).Size(theme::CONTENT_WIDTH, 150);
}

}  // namespace

void BuildPurchaseBoosterPanel(Object& root) {
  using Offer = PurchaseBoosterPanel;
  auto& panel = theme::AddPanel<Offer>(root);
  panel._boosterData = Catalogue::Require<BoosterDataSO>("BoosterDataSO");
  // GetOrAdd takes the group that is on the root already, if there is one, so that there are never
  // two.
  panel._cg = root.GetOrAdd<CanvasGroup>();

  // The title is empty because the panel holds its text as the booster's name.
  const auto card = theme::PopUp(root, "");
  panel.boosterName = card.Part<Text>("Title");
  panel.iconBooster = {AddBoosterIcon(card)};
  panel.des = AddDescription(card);
  const auto buy = theme::CoinButton(
      card, {"OnPurchaseButtonClicked", panel, &Offer::OnPurchaseButtonClicked}, "booster_offer.buy");
  panel.purchaseOption = buy;
  panel.priceBooster = {buy.Part<Text>("Price")};
  panel.adOption =
      theme::AdButton(card, {"OnAdsButtonClicked", panel, &Offer::OnAdsButtonClicked}, "booster_offer.watch");
  theme::CloseButton(card, {"Close", panel, &Offer::Decline});
  AddCoinCounter(theme::SafeBox(root)).At(theme::TOP_RIGHT, {-170, -120});
}

void BuildUnlockBoosterPanel(Object& root) {
  auto& panel = theme::AddPanel<UnlockBoosterPanel>(root);
  panel._boosterData = Catalogue::Require<BoosterDataSO>("BoosterDataSO");
  panel._canvasGroup = root.GetOrAdd<CanvasGroup>();

  const auto card = theme::PopUp(root, "booster_gift.title", theme::ORANGE);
  panel._preview = AddBoosterIcon(card);
  // The figure comes from the panel's own constant, so the two cannot disagree: an amount of 3
  // would read ×3.
  const std::string amount = fmt::format("×{}", UnlockBoosterPanel::AMOUNT_GIFT);
  theme::Readout(card.Part<RectTransform>("Showcase"), theme::Outlined(110), amount)
      .Size(220, 140)
      .At(theme::CENTER, {190, -110});
  panel._boosterName = theme::Readout(card, theme::FIGURE);
  panel._boosterDescription = AddDescription(card);
  theme::TextButton(card, {"Claim", panel, &UnlockBoosterPanel::Claim}, "booster_gift.claim");
}

}  // namespace Game::MainGame
