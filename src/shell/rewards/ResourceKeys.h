#pragma once

// The words in which analytics hear of grants and spends.
namespace Game::MainGame {

namespace Utility::EarnGroupKey {
// It cost nothing, or coins.
constexpr const char* FREE = "free_to_play";
constexpr const char* REWARD = "rewarded_ads";
constexpr const char* UNKNOWN = "unknown";
}  // namespace Utility::EarnGroupKey

namespace Utility::EarnSourceKey {
constexpr const char* NEXT_FREE = "complete_level_no_ads";
constexpr const char* NEXT_REWARD = "complete_level_reward_ads";
constexpr const char* BOOSTER_COIN = "buy_booster_coin";
constexpr const char* BOOSTER_REWARD = "buy_booster_reward";
constexpr const char* BOOSTER_TUT = "tut_booster";
constexpr const char* UNKNOWN = "unknown";
}  // namespace Utility::EarnSourceKey

namespace SpentResourceKey {
constexpr const char* BUY_BOOSTER_HINT = "buy_booster_hint";
constexpr const char* BUY_BOOSTER_RULER = "buy_booster_ruler";
constexpr const char* REVIVE_COIN_LIVE = "revive_coin_live";
constexpr const char* REVIVE_COIN_TIME = "revive_coin_time";
// Also a token that its booster has used up.
constexpr const char* UNKNOWN = "unknown";
}  // namespace SpentResourceKey

}  // namespace Game::MainGame
