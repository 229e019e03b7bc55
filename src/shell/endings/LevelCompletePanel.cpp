/*
 * Shows the win screen, reports the finished level, and pays coins before leading on. NextLevel
 * and the doubled offer share one path: GrantReward waits for CollectCoins, then starts an
 * interstitial, and the next level begins after it. Home collects the same way but skips the ad,
 * and NextNoReward goes on without coins. The paying routes need a free choice or a completed ad
 * payment first, so a refused one pays nothing.
 */
#include "shell/endings/LevelCompletePanel.h"

#include <fmt/core.h>

#include "ads_analytics/advertisement/AdManager.h"
#include "engine/tween/IdleAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManager.h"
#include "gameplay/GameController.h"
#include "services/utilities/ScriptExtension.h"
#include "shell/flow/CommonAction.h"
#include "shell/panels/PanelManager.h"
#include "shell/rewards/ResourceCollectorPanel.h"
#include "shell/rewards/ResourceKeys.h"

namespace Game::MainGame {

using namespace Gameplay;
namespace EarnGroupKey = MainGame::Utility::EarnGroupKey;
namespace EarnSourceKey = MainGame::Utility::EarnSourceKey;
using Modules::Advertisement::AdManager;
using Modules::Advertisement::PlacementType;

namespace {

constexpr int REWARD = 40;
// Passed apart from the amount, so 40 and 80 coins alike are claimed with 10 here.
constexpr int FLYING_COINS = 10;
constexpr const char* DOUBLE_PLACEMENT = "reward_booster_gold_endgame";
constexpr const char* WIN_PLACEMENT = "inter_win_game";

}  // namespace

void LevelCompletePanel::Show() {
  ShowAmount(REWARD);
  Panel::Show();
  AudioManager::PlayOneShot(Modules::Utilities::ScriptExtension::Random(_winSfx));
  EventManager::Raise(EndGameShowEvent{});
  EventManager::Raise(GameFinishEvent{
      .session = GameController::Instance().currentLevelSession.value(), .result = true, .fireEvent = true});
}

void LevelCompletePanel::NextLevel() {
  if (!TakeChoice()) return;
  _animButtonNext->Stop();
  GrantReward(REWARD, nextButton, EarnSourceKey::NEXT_FREE, EarnGroupKey::FREE).Forget();
}

Task<> LevelCompletePanel::OnDoubleRewardButtonClicked() {
  if (!co_await PayWithAd(DOUBLE_PLACEMENT)) co_return;
  // 2 * 40 gives 80, and CollectCoins rewrites the label from +40 to +80 before the claim begins.
  GrantReward(2 * REWARD, nextButton, EarnSourceKey::NEXT_REWARD, EarnGroupKey::REWARD).Forget();
}

Task<> LevelCompletePanel::Home() {
  if (!TakeChoice()) co_return;
  // Awaited, so the panel is not sent away while the coins are still being claimed.
  co_await CollectCoins(REWARD, nextButton, EarnSourceKey::NEXT_FREE, EarnGroupKey::FREE);
  CommonAction::GoHome(*this);
  AudioManager::PlayOneShot(_claimCoinSfx);
}

void LevelCompletePanel::NextNoReward() {
  // The lambda passes on Play's answer, which is false while another navigation is under way.
  ChooseTo([this] { return CommonAction::Play(*this); });
}

Task<> LevelCompletePanel::GrantReward(int amount, Handle<::RectTransform> from, std::string earnKey,
                                       std::string earnGroup) {
  co_await CollectCoins(amount, from, std::move(earnKey), std::move(earnGroup));
  // Left to run by itself, so the claim sound does not wait for the ad to end.
  PlayAfterInterstitial().Forget();
  AudioManager::PlayOneShot(_claimCoinSfx);
}

void LevelCompletePanel::OnClaimReward() { claimButton->SetActive(false); }

void LevelCompletePanel::ShowAmount(int amount) { _amountText->SetText(fmt::format("+{}", amount)); }

Task<> LevelCompletePanel::CollectCoins(int amount, Handle<::RectTransform> from, std::string earnKey,
                                        std::string earnGroup) {
  OnClaimReward();
  ShowAmount(amount);
  const auto collector = co_await PanelManager::CreateAsync<ResourceCollectorPanel>("ResourceCollectorPanel");
  collector->Show();
  co_await collector->ClaimReward(Enum::ResourceType::CoinToken, amount, FLYING_COINS, from, coinView,
                                  std::move(earnKey), std::move(earnGroup));
}

Task<> LevelCompletePanel::PlayAfterInterstitial() {
  // The ad's answer is not looked at: the next level starts once the wait ends normally.
  co_await AdManager::Instance().ShowAd(PlacementType::Interstitial, WIN_PLACEMENT, WIN_PLACEMENT);
  CommonAction::Play(*this);
}

}  // namespace Game::MainGame
