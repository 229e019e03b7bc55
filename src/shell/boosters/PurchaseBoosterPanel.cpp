/*
 * Runs the offer of one booster's tokens, from filling in the panel to payment and closing. Setup
 * checks that the catalogue has the booster, then SetUp fills the texts and shows the panel.
 * Either payment must succeed before the tokens are granted and the panel closes. Show begins the
 * pause and Close lifts it.
 */
#include "shell/boosters/PurchaseBoosterPanel.h"

#include <fmt/core.h>

#include "gameplay/GameController.h"
#include "platform/localization/Localization.h"
#include "shell/flow/GamePause.h"
#include "shell/rewards/RewardHandler.h"

namespace Game::MainGame {

using Enum::ResourceType;

void PurchaseBoosterPanel::Setup(Enum::BoosterType boosterType) {
  // An offer of nothing would never be shown, and so never closed.
  _boosterData->Require(boosterType);
  // SetupAdOption reads the type, so it is stored before SetUp runs.
  _boosterType = boosterType;
  for (const BoosterData& entry : _boosterData->boosterDatas) {
    if (entry.boosterType == boosterType) SetUp(entry);
  }
}

void PurchaseBoosterPanel::SetUp(const BoosterData& entry) {
  // AdsWatched chooses its count by this token, so it must be set before SetupAdOption.
  _resourceType = entry.resourceType;
  _price = entry.priceBooster;
  for (const auto& icon : iconBooster) icon->SetSprite(Sprite(entry.iconBooster));
  SetupAdOption();
  purchaseOption->SetActive(true);
  boosterName->SetText(Platform::Localize(entry.name));
  des->SetText(Platform::Localize(entry.description));
  SetPriceText(fmt::format("{} <sprite=0>", _price));
  Show();
}

void PurchaseBoosterPanel::SetupAdOption() {
  if (const int* watched = AdsWatched()) adOption->SetActive(MayOfferAd(_boosterType, *watched));
}

void PurchaseBoosterPanel::SetPriceText(const std::string& text) {
  for (const auto& label : priceBooster) label->SetText(text);
}

void PurchaseBoosterPanel::Show() {
  Panel::Show();
  GamePause::Begin();
}

void PurchaseBoosterPanel::Close() {
  // A second call while the panel is closing must not lift the pause again.
  if (IsClosing()) return;
  Panel::Close();
  _cg->SetInteractable(false);
  GamePause::Lift();
}

void PurchaseBoosterPanel::OnPurchaseButtonClicked() {
  const char* spentOn = IsRuler() ? SpentResourceKey::BUY_BOOSTER_RULER : SpentResourceKey::BUY_BOOSTER_HINT;
  // A refused payment leaves the panel open. The price is paid once for all three tokens.
  if (!PayWithCoins(_price, spentOn)) return;
  RewardHandler::GrantReward(Utility::EarnSourceKey::BOOSTER_COIN, Utility::EarnGroupKey::FREE, _resourceType,
                             AMOUNT_COIN);
  Close();
}

Task<> PurchaseBoosterPanel::OnAdsButtonClicked() {
  const char* placement = IsRuler() ? "popup_ruler_booster" : "popup_hint_booster";
  if (!co_await PayWithAd(placement)) co_return;
  RewardHandler::GrantReward(Utility::EarnSourceKey::BOOSTER_REWARD, Utility::EarnGroupKey::REWARD,
                             _resourceType, AMOUNT_REWARD);
  // The count is raised only after a paid advertisement, and SetupAdOption weighs it at the next
  // offer.
  if (int* watched = AdsWatched()) ++*watched;
  Close();
}

void PurchaseBoosterPanel::Decline() {
  if (TakeChoice()) Close();
}

// The pointer leads into the GameController, so an increment through it is kept there.
int* PurchaseBoosterPanel::AdsWatched() const {
  auto& controller = Gameplay::GameController::Instance();
  if (_resourceType == ResourceType::HintToken) return &controller.hintBoosterRewardAdWatched;
  return IsRuler() ? &controller.gridBoosterRewardAdWatched : nullptr;
}

}  // namespace Game::MainGame
