/*
 * Offers a return to the level for 300 coins or an ad, or a way out. Both payments end in Revive,
 * which sets the hearts and hands over to ContinueWith.
 */
#include "shell/endings/RevivePanel.h"

#include "foundation/common/Logger.h"
#include "gameplay/GameController.h"
#include "shell/flow/CommonAction.h"
#include "shell/rewards/ResourceKeys.h"

namespace Game::MainGame {

using namespace Gameplay;
using Enum::LoseReasonType;

void RevivePanel::Show() {
  Panel::Show();
  Logger::Log(this, "ReviveLive");
  const int adsWatched = GameController::Instance().reviveHeartAdWatched;
  _adOptionObject->SetActive(MayOfferAd(Enum::BoosterType::ReviveLive, adsWatched));
}

void RevivePanel::PurchaseRevive() {
  if (PayWithCoins(PRICE, SpentResourceKey::REVIVE_COIN_LIVE)) Revive(HEARTS_FOR_COINS);
}

Task<> RevivePanel::WatchAdsAndContinue() {
  if (!co_await PayWithAd("reward_revive_live")) co_return;
  Revive(HEARTS_FOR_AD);
  ++GameController::Instance().reviveHeartAdWatched;
}

void RevivePanel::Restart() {
  // A refused navigation returns before the event, so no loss is reported for a restart that did
  // not begin.
  if (!ChooseTo([this] { return CommonAction::Play(*this); })) return;
  // This opens the level-failed screen under the transition, and that screen reports the loss.
  EventManager::Raise(LevelFailedEvent{.loseReason = LoseReasonType::OutOfHeart});
}

void RevivePanel::Refuse() { GiveUp(LoseReasonType::OutOfHeart); }

void RevivePanel::Continue() {
  if (TakeChoice()) Close();
}

void RevivePanel::Revive(int life) {
  auto& controller = GameController::Instance();
  // Hearts are set before ContinueWith resumes play. GamePanel stored the time at the game over:
  // 37 seconds left then means a new countdown of 37.
  controller.currentHeart.Set(life);
  ContinueWith(controller.remainingTime);
}

}  // namespace Game::MainGame
