/*
 * Checks which configuration value wins at a launch, and what remains when the remote one is
 * missing, malformed or out of reach. Tests publish values in a service file or on a local server,
 * launch the game, and read the result through ConfigValue, the advertisement rules or the number
 * of arrows on level 20. What an earlier launch fetched is kept, so the order of Publish, Store
 * and Relaunch is part of each case.
 */
#include <nlohmann/json.hpp>

#include <optional>

#include "ads_analytics/advertisement/AdManager.h"
#include "ads_analytics/remote_config/FirebaseRemoteConfigManager.h"
#include "data/config/ConfigValue.h"
#include "foundation/toolkit/Compressor.h"
#include "journeys/Journey.h"
#include "platform/device/HeadlessDevice.h"
#include "support/LoopbackServer.h"
#include "support/ScopedVariable.h"
#include "support/ShippedConfig.h"

namespace {

using namespace Game;
using Json = nlohmann::json;
using Modules::Advertisement::AdManager;

constexpr const char* URL_VARIABLE = "QUILLMORE_REMOTE_CONFIG_URL";
constexpr const char* LEVEL_20 = "RemoteLevel_Base_20_0";
constexpr const char* ONE_ARROW =
    R"({"size": {"x": 4, "y": 4}, "timeLimit": 60, "arrows": [{"nodes": [{"x": 1, "y": 1}, {"x": 0, "y": 1}]}]})";
// Has to equal the value in the shipped rules, and differs from the remote values used here so
// that the two can be told apart.
constexpr int SHIPPED_COOL_DOWN = 10;

class RemoteConfigJourney : public Journey {
 protected:
  void Publish(const Json& values) { WriteServiceFile("remote_config.json", values.dump()); }
  static std::string Read(const char* key) { return ConfigValue{key, ""}.GetString(); }
  static int AdCoolDown() { return AdManager::Instance().adConfig->adCoolDown; }

  // Tells where level 20 came from: one arrow means ONE_ARROW was applied, more mean the shipped
  // level.
  int ArrowsOfTheNextLevel() {
    PressPlay();
    return State().arrowsLeft.value();
  }
  // Stays until the test ends, or another takes its place.
  void SetUrl(const std::string& url) { _url.emplace(URL_VARIABLE, url); }

  // Begins without a value, so that an address set on the machine does not reach the tests. SetUrl
  // destroys this holder before it makes the next.
  std::optional<ScopedVariable> _url{std::in_place, URL_VARIABLE, std::nullopt};
};

TEST_F(RemoteConfigJourney, ARemoteValueBeatsTheDevicesWhichBeatsTheShippedTable) {
  LaunchWith({.level = 20});
  EXPECT_EQ(Read("TotalLevel_Mode1"), std::to_string(ShippedLevelCount()));
  LaunchWith({.level = 20, .config = {{"TotalLevel_Mode1", "150"}}});
  EXPECT_EQ(Read("TotalLevel_Mode1"), "150");
  Publish({{"TotalLevel_Mode1", "100"}});
  // The 150 from the device is still stored, so 100 shows that the remote value goes before it.
  Relaunch();
  EXPECT_EQ(Read("TotalLevel_Mode1"), "100");
}

TEST_F(RemoteConfigJourney, PackedValuesSetTheAdRulesAndTheFeelOfAClick) {
  // A packed value is itself JSON kept as text, hence the dump inside the dump. The whole is
  // compressed only at the end.
  const Json presets = {{"presets", {{{"preset", 1}, {"power", 0.75}, {"duration", 0.5}}}}};
  const Json packed = {{"configs",
                        {{{"key", "AdConfig"}, {"defaultValue", R"({"adCoolDown": 77})"}},
                         {{"key", "VibrationConfig"}, {"defaultValue", presets.dump()}}}}};
  Publish({{"monetization_system", Modules::Compression::Compressor::Compress(packed.dump())}});
  LaunchWith({.level = 20});
  EXPECT_EQ(AdCoolDown(), 77);

  _game->Press("HomePanel", "Play");
  ASSERT_FALSE(Platform::GetHeadlessDevice().vibrations.empty());
  // 0.75 has an exact float form, so comparing for equality holds.
  EXPECT_EQ(Platform::GetHeadlessDevice().vibrations.back().amplitude, 0.75f);
}

TEST_F(RemoteConfigJourney, ACampaignsValueTakesEffectWhenItsDataArrivesAndIsThereAtTheNextLaunch) {
  // "Spring" here and "spring" in the conversion data differ in case on purpose: the match must
  // ignore it.
  const Json targeted = {{{"campaign", "winter"}, {"value", R"({"adCoolDown": 1})"}},
                         {{"campaign", "Spring"}, {"value", R"({"adCoolDown": 2})"}}};
  Publish({{"AdConfig", R"({"adCoolDown": 3})"}, {"th__AdConfig", targeted.dump()}});
  LaunchWith({.level = 20});
  // No campaign is known yet, so the plain value of 3 applies and neither targeted one does.
  EXPECT_EQ(AdCoolDown(), 3);

  WriteServiceFile("conversion_data.json", R"({"campaign": "spring"})");
  Relaunch();
  EXPECT_EQ(AdCoolDown(), 2);

  Launch();
  _game->Wait(2s);
  EXPECT_EQ(AdCoolDown(), 2) << "Attribution has not started yet, so this is the data that was kept.";
}

TEST_F(RemoteConfigJourney, ALevelFromAServerIsPlayedAndStaysForAnOfflineLaunch) {
  {
    const LoopbackServer server({.body = Json{{LEVEL_20, ONE_ARROW}}.dump()});
    SetUrl(server.Url("/config"));
    LaunchWith({.level = 20});
    EXPECT_EQ(ArrowsOfTheNextLevel(), 1);
    EXPECT_EQ(server.Requests().size(), 1u);
  }
  // The server ended with the block above while its address is still set, so the fetch fails and
  // the level must come from what was kept.
  Relaunch();
  EXPECT_EQ(Logged("REMOTE failed"), 1);
  EXPECT_EQ(ArrowsOfTheNextLevel(), 1);
}

TEST_F(RemoteConfigJourney, MalformedAdRulesEndThatApplicationAndNeverALaunch) {
  // The three values show how far the fault reaches: "Stored" can still be read, but the level is
  // not applied and the shipped one is played.
  Publish({{"AdConfig", "{broken"}, {"Stored", "all the same"}, {LEVEL_20, ONE_ARROW}});
  Store({.level = 20});
  for (int launch = 0; launch < 2; ++launch) {
    // Cleared for each launch, so that the count of 1 below belongs to this launch alone.
    _log.clear();
    Relaunch();
    EXPECT_EQ(Logged("\"AdConfig\" is passed over"), 1);
    EXPECT_EQ(AdCoolDown(), SHIPPED_COOL_DOWN);
    EXPECT_EQ(Read("Stored"), "all the same");
    EXPECT_GT(ArrowsOfTheNextLevel(), 1);
    // The second launch gets nothing new and meets the same malformed rules again in what the
    // first one kept.
    Publish(Json::object());
  }
}

TEST_F(RemoteConfigJourney, WithoutRemoteAdRulesTheShippedOnesOutlastEveryApplication) {
  LaunchWith({.level = 20});
  // The configuration may come again at any time after the advertisements have started.
  Game::SDK::FirebaseRemoteConfigManager::Instance().onReady.Emit();
  // A second application without remote rules must leave the ones in use alone, neither clearing
  // nor changing them.
  ASSERT_NE(AdManager::Instance().adConfig, nullptr);
  EXPECT_EQ(AdCoolDown(), SHIPPED_COOL_DOWN);
}

TEST_F(RemoteConfigJourney, AValueThatCannotBeReadStopsWhatComesAfterItButNotWhatCameBefore) {
  // Values are applied in turn: the rules for advertisements come first and hold, the broken one
  // stops the rest, and the level after it is left as shipped.
  Publish({{"AdConfig", R"({"adCoolDown": 77})"}, {"VibrationConfig", "{broken"}, {LEVEL_20, ONE_ARROW}});
  Store({.level = 20});
  Launch();
  // Before the advertisements start, only the remote configuration can have set their rules.
  _game->Wait(2s);
  ASSERT_NE(AdManager::Instance().adConfig, nullptr);
  EXPECT_EQ(AdCoolDown(), 77);
  _game->Until("HomePanel");
  AwaitUncovered();
  EXPECT_GE(Logged("applied only in part"), 1);
  EXPECT_GT(ArrowsOfTheNextLevel(), 1);
}

}  // namespace
