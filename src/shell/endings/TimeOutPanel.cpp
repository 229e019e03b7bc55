/*
 * Sells more time after a time-out: either payment leads through AddSecond to ContinueWith, which
 * opens a new GamePanel with that countdown.
 */
#include "shell/endings/TimeOutPanel.h"

#include "gameplay/GameController.h"
#include "shell/flow/CommonAction.h"
#include "shell/rewards/ResourceKeys.h"

namespace Game::MainGame {

using Gameplay::GameController;

void TimeOutPanel::Show() {
  Panel::Show();
  const int adsWatched = GameController::Instance().reviveTimeAdWatched;
  // Counted apart from the heart ads, so an ad watched for hearts does not raise this number.
  _adOptionObject->SetActive(MayOfferAd(Enum::BoosterType::ReviveTime, adsWatched));
}

void TimeOutPanel::PurchaseRevive() {
  if (PayWithCoins(PRICE, SpentResourceKey::REVIVE_COIN_TIME)) AddSecond(SECONDS_FOR_COINS);
}

Task<> TimeOutPanel::WatchAdsToRevive() {
  if (!co_await PayWithAd("reward_revive_time")) co_return;
  AddSecond(SECONDS_FOR_AD);
  ++GameController::Instance().reviveTimeAdWatched;
}

void TimeOutPanel::Retry() {
  ChooseTo([this] { return CommonAction::Play(*this); });
}

void TimeOutPanel::Refuse() { GiveUp(Enum::LoseReasonType::TimeOut); }

}  // namespace Game::MainGame
