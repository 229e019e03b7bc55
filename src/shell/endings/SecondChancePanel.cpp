#include "shell/endings/SecondChancePanel.h"

#include "ads_analytics/advertisement/AdManager.h"
#include "engine/core/EnumName.h"
#include "engine/core/Wait.h"
#include "gameplay/GameController.h"
#include "services/progress/ProgressManager.h"
#include "shell/flow/GamePanel.h"
#include "shell/rewards/PurchaseHandler.h"

namespace Game::MainGame {

using namespace Gameplay;
using Enum::ResourceType;
using Modules::Advertisement::AdManager;
using Modules::Advertisement::PlacementType;

namespace {

// Outlives the panel: the board stays locked while it fades. A pause that begins meanwhile is left for its
// own screen to lift.
Task<> LiftPauseSoon() {
  CancellationSource wanted;
  EventManager::SubscribeTo<GamePauseEvent>(wanted.Token(), [&wanted](const GamePauseEvent& event) {
    if (event.isPause) wanted.Cancel();
  });
  co_await Delay(500ms, wanted.Token());
  EventManager::Raise(GamePauseEvent{.isPause = false});
}

}  // namespace

void SecondChancePanel::OfferAdIfAllowed(Enum::BoosterType offer, int adsWatched) {
  const auto& rules = AdManager::Instance().adConfig;
  const auto& progress = Modules::Progress::ProgressManager::Instance();
  _adOptionObject->SetActive(rules && rules->CanShowAdReward(EnumName(offer), progress.GetCurrentLevel(),
                                                             adsWatched, progress.GetCurrentPresetType()));
}

bool SecondChancePanel::PayWithCoins(const std::string& spentOn) {
  if (!PurchaseHandler::IsValid(ResourceType::CoinToken, PRICE) || !TakeChoice()) return false;
  return PurchaseHandler::Purchase(ResourceType::CoinToken, PRICE, spentOn);
}

Task<bool> SecondChancePanel::PayWithAd(std::string placement) {
  if (!TakeChoice()) co_return false;
  const bool earned = co_await AdManager::Instance().ShowAd(PlacementType::RewardedAd, placement, placement);
  if (!earned) GiveChoiceBack();
  co_return earned;
}

void SecondChancePanel::ContinueWith(int seconds) {
  GameController::Instance().Continue();
  GamePanel::Open(seconds, false);
  Close();
  LiftPauseSoon().Forget();
}

void SecondChancePanel::GiveUp(Enum::LoseReasonType reason) {
  if (!TakeChoice()) return;
  Close();
  EventManager::Raise(LevelFailedEvent{.loseReason = reason});
}

}  // namespace Game::MainGame
