/*
 * Builds the pop-up that offers a booster for coins or for watching an ad, and connects its parts
 * and buttons to the panel.
 */
#include "content/boosters/BoosterContent.h"
#include "content/boosters/SharedParts.h"
#include "content/rewards/RewardTemplates.h"
#include "content/rewards/TooDear.h"
#include "content/theme/Theme.h"
#include "engine/assets/Catalogue.h"
#include "shell/boosters/PurchaseBoosterPanel.h"

namespace Game::MainGame {

void BuildPurchaseBoosterPanel(Object& root) {
  using Offer = PurchaseBoosterPanel;
  auto& panel = theme::AddPanel<Offer>(root);
  panel._boosterData = Catalogue::Require<BoosterDataSO>(BoosterDataSO::PATH);
  panel._cg = root.GetOrAdd<CanvasGroup>();

  // The title is empty because the panel holds its text as the booster's name.
  const auto card = theme::PopUp(root, "");
  panel.boosterName = card.Part<Text>("Title");
  panel.iconBooster = {theme::Showcase(card).Part<Image>("Icon")};
  panel.des = AddDescription(card);
  const auto buy = theme::CoinButton(
      card, {"OnPurchaseButtonClicked", panel, &Offer::OnPurchaseButtonClicked}, "booster_offer.buy");
  // The price is passed as a function, so that it is asked of the panel when it is needed and not
  // fixed while the panel is being built.
  GreyIfTooDear(buy, [&panel] { return panel.Price(); });
  panel.purchaseOption = buy;
  panel.priceBooster = {buy.Part<Text>("Price")};
  panel.adOption =
      theme::AdButton(card, {"OnAdsButtonClicked", panel, &Offer::OnAdsButtonClicked}, "booster_offer.watch");
  theme::CloseButton(card, {"Close", panel, &Offer::Decline});
  AddCoinCounter(theme::SafeBox(root));
}

}  // namespace Game::MainGame
