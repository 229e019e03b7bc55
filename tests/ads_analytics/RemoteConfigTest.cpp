/*
 * Drives remote values from the published service file to the price that a config value gives, and
 * checks what is left when the service fails or the data is malformed. A fetch starts the manager
 * and runs the engine until it reports ready. The targeting tests publish a list for one config
 * value and then hand over conversion data, which picks the entry that answers. Init has to come
 * before that data, or the data is announced without changing the price.
 */
#include <nlohmann/json.hpp>

#include "ads_analytics/attribution/TallyhubManager.h"
#include "ads_analytics/remote_config/FirebaseRemoteConfigManager.h"
#include "ads_analytics/remote_config/THRemoteConfig.h"
#include "data/config/ConfigValue.h"
#include "data/config/ConfigValueManager.h"
#include "engine/storage/Settings.h"
#include "platform/ServicesTest.h"
#include "support/Reports.h"

namespace Game::SDK {
namespace {

using Platform::Outage;
using testing::ElementsAre;
using testing::Pair;

class RemoteValuesTest : public ServicesTest {
 protected:
  static FirebaseRemoteConfigManager& Remote() { return FirebaseRemoteConfigManager::Instance(); }

  void Publish(const nlohmann::json& values) { _dataDir.Write("services/remote_config.json", values.dump()); }

  // Gives the number of times that onReady was raised.
  int Fetch() {
    // The subscription comes before Init so that a signal raised during Init is counted too. The
    // limit of 61 seconds outlasts the 60 that a hanging service takes, and the ten extra frames
    // would reveal a second signal.
    int times = 0;
    const Subscription listening = Remote().onReady.Subscribe([&] { ++times; });
    Remote().Init();
    RunUntil([&] { return times > 0; }, 61s);
    RunFrames(10);
    return times;
  }
};

TEST_F(RemoteValuesTest, EveryFetchReachesTheSource) {
  for (const char* value : {"first", "second"}) {
    Publish({{"key", value}});
    EXPECT_EQ(Fetch(), 1);
    EXPECT_THAT(Remote().AllValues(), ElementsAre(Pair("key", value)));
    EXPECT_EQ(Settings::GetInt("remote_complete"), 1);
  }
}

TEST_F(RemoteValuesTest, AFetchThatFailsOrTimesOutIsReadyWithTheLastValues) {
  Publish({{"key", "old"}});
  Fetch();
  Publish({{"key", "new"}});
  for (const auto& [outage, seconds] : {std::pair{Outage::Failing, 0}, {Outage::Hanging, 60}}) {
    Relaunch();
    Platform::SetOutage<Platform::RemoteConfig>(outage);
    const double start = Time::Now(Clock::Real);
    EXPECT_EQ(Fetch(), 1);
    EXPECT_NEAR(Time::Now(Clock::Real) - start, seconds, 1);
    EXPECT_THAT(Remote().AllValues(), ElementsAre(Pair("key", "old")));
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(Settings::GetInt("remote_complete", -1), 0);
  }
  EXPECT_EQ(Logged("REMOTE failed  "), 2);
}

class TargetingTest : public RemoteValuesTest {
 protected:
  TargetingTest() {
    ConfigValueManager::Instance().Init();
    ConfigValueManager::Instance().ConfigDictionary().SetValue("price", "default", false);
  }

  static TallyhubManager& Hub() { return TallyhubManager::Instance(); }

  void Target(const std::string& list) {
    Publish({{"th__price", list}});
    Fetch();
  }

  static std::string Price() { return ConfigValue{"price"}.GetString(); }

  static std::string PriceFor(const ConversionMap& data) {
    // Only the first data after Init is taken, so without this call the later cases of a loop
    // would keep the first one's answer.
    Hub().Init();
    Hub().OnConversionDataSuccess(data);
    return Price();
  }
};

TEST_F(TargetingTest, TheFirstEntryWhoseFieldsAllMatchIsTheAnswer) {
  // The first entry matches campaign_id 1 but has no value, so the search goes on to the second,
  // where the number 1 equals the text "1". An id of "11" matches neither. Names are compared
  // without regard to case, accented letters included, and an empty campaign accepts data that has
  // no campaign at all. Empty data gets the default despite that last entry.
  Target(R"([{"campaign_id": "1"},
             {"campaign_id": 1, "value": "by id"},
             {"campaign": "Spring", "adgroup_id": "g", "value": "by both"},
             {"campaign": "Été", "value": "by name"},
             {"campaign": "", "value": "anybody"}])");
  const std::pair<ConversionMap, std::string> cases[] = {
      {{{"campaign_id", "1"}, {"campaign", "spring"}, {"adgroup_id", "g"}}, "by id"},
      {{{"campaign", "sPRING"}, {"adgroup_id", "G"}}, "by both"},
      {{{"campaign", "éTÉ"}}, "by name"},
      {{{"campaign", "spring"}}, "anybody"},
      {{{"campaign_id", "11"}}, "anybody"},
      {{{"status", "organic"}}, "anybody"},
      {{}, "default"}};
  for (const auto& [data, price] : cases) EXPECT_EQ(PriceFor(data), price) << testing::PrintToString(data);
}

TEST_F(TargetingTest, AMalformedListLeavesTheOtherLayersInCharge) {
  // This text has balanced brackets and is only nested too deeply. In the list before it, the 3
  // spoils the whole list, although the entry after it has a value.
  const std::string tooDeep = R"([{"value":)" + std::string(50000, '[') + std::string(50000, ']') + "}]";
  for (const std::string& list :
       std::vector<std::string>{"[{", R"({"value": "a"})", R"([3, {"value": "a"}])", tooDeep}) {
    Target(list);
    EXPECT_EQ(PriceFor({{"campaign", "spring"}}), "default") << list.substr(0, 30);
  }
}

TEST_F(TargetingTest, OnlyTheFirstDataAfterInitIsTakenButEveryHandOverIsAnnounced) {
  Target(R"([{"campaign": "spring", "value": "cheap"}, {"value": "dear"}])");
  int announced = 0;
  Hub().onConversionDataSuccess.Subscribe({}, [&] { ++announced; });
  const ConversionMap spring{
      {"adgroup_id", "g"}, {"campaign", "spring"}, {"campaign_id", "7"}, {"media_source", "poster"}};

  Hub().OnConversionDataSuccess(spring);
  EXPECT_EQ(Price(), "default");
  Hub().Init();
  // Empty data is announced but does not use up the turn, so the spring data that follows can
  // still set the price.
  Hub().OnConversionDataSuccess({});
  EXPECT_FALSE(THRemoteConfig::IsConversionDataGet());
  Hub().OnConversionDataSuccess(spring);
  Hub().OnConversionDataSuccess({{"campaign", "winter"}});

  EXPECT_EQ(Price(), "cheap");
  EXPECT_EQ(announced, 4);
  const std::vector<std::string> properties{R"(user_property adgroup_id="g")",
                                            R"(user_property campaign_id="7")",
                                            R"(user_property campaign="spring")"};
  // The two spring hand-overs each report their properties, even the one before Init. The winter
  // one adds none, and media_source is left out.
  std::vector<std::string> twice = properties;
  twice.insert(twice.end(), properties.begin(), properties.end());
  EXPECT_EQ(Reports("user_properties"), twice);
}

}  // namespace
}  // namespace Game::SDK
