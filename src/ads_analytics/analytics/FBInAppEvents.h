/*
 * Holds the analytics vocabulary as constants, so that code building events names a constant and
 * does not spell out the text. The groups follow the makeup of an event: its name, its parameters
 * by subject, and the fixed values of one parameter. The texts are what is sent, so changing one
 * starts a different event or parameter at the receiving end.
 */
#pragma once

// The names and values that the analytics service receives.
namespace Game::SDK::FBInAppEvents {

// Events
constexpr const char* LEVEL_START = "level_start";
constexpr const char* LEVEL_END = "level_end";
constexpr const char* LEVEL_INGAME = "level_ingame";
constexpr const char* RESOURCE_SPEND = "resource_spend";
constexpr const char* RESOURCE_EARN = "resource_earn";
// Sent along with AD_REVENUE_SDK for each reported impression, with the same parameters.
constexpr const char* AD_IMPRESSION = "ad_impression";
constexpr const char* AD_REVENUE_SDK = "ad_revenue_sdk";
constexpr const char* AD_OPEN_NATIVE_IMPRESSION = "th_openad_native_revenue";
constexpr const char* AD_REWARD_ZIZUDO = "ad_reward_zizudo";

// Parameters of a level
constexpr const char* LEVEL = "level";
// The text differs from the constant's name: reports show this parameter as "level_mode".
constexpr const char* TRACKING_MODE = "level_mode";
constexpr const char* LOSE_REASON = "reason";
constexpr const char* SUCCESS = "success";
constexpr const char* SESSION_COUNT = "session_count";
constexpr const char* PLAY_COUNT = "play_count";
constexpr const char* TRACKING_TUT_COMPLETE = "Tracking_Tut_complete";

// Values of TRACKING_MODE
constexpr const char* TRACKING_LEVEL = "Tracking_Level";
constexpr const char* TRACKING_LEVELROUND = "Tracking_Round";

// Parameters of a resource
constexpr const char* RESOURCE_TYPE = "resource_currency";
constexpr const char* AMOUNT = "amount";
constexpr const char* BALANCE = "balance";
constexpr const char* ITEM = "item";
constexpr const char* ITEM_TYPE = "item_type";

// Parameters of an advertisement
constexpr const char* PLATFORM_KEY = "ad_platform";
constexpr const char* NETWORK_KEY = "ad_network";
constexpr const char* UNIT_KEY = "ad_unit_name";
constexpr const char* FORMAT_KEY = "ad_format";
constexpr const char* PLACEMENT_KEY = "placement";
constexpr const char* CURRENCY = "currency";
// An alias, so a change to CURRENCY changes this key too; VALUE_KEY follows VALUE in the same way.
constexpr const char* CURRENCY_KEY = CURRENCY;
constexpr const char* VALUE = "value";
constexpr const char* VALUE_KEY = VALUE;

}  // namespace Game::SDK::FBInAppEvents
