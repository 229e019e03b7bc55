/*
 * Checks how configuration values are looked up, parsed and stored, and how condition groups are
 * judged and serialised. A value is read through one ConfigValue whose default is "7", while the
 * tests change the sources behind it: campaign, device and memory. The fixture starts the store,
 * and a relaunch ends that, so Init is needed again before reading. The condition tests use no
 * engine and work on plain objects and texts.
 */
#include <nlohmann/json.hpp>

#include "data/conditions/Condition.h"
#include "data/config/ConfigValueManager.h"
#include "data/config/ICampaignConfig.h"
#include "data/config/MultiConfigManager.h"
#include "engine/storage/Settings.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

struct Campaign : ICampaignConfig {
  // Asking a JSON object for an unknown key adds the key with a null value, so a key the campaign
  // lacks comes back as null.
  nlohmann::json GetDataByConversion(const std::string& key) override { return values[key]; }

  nlohmann::json values;
};

class ConfigTest : public EngineTest {
 protected:
  ConfigTest() { ConfigValueManager::Instance().Init(); }

  static ConfigDictionary& Store() { return ConfigValueManager::Instance().ConfigDictionary(); }
  static void Apply(const std::string& list) { MultiConfigManager::Instance().ApplyConfig(list); }

  const ConfigValue _value{"key", "7"};
};

TEST_F(ConfigTest, TheCampaignComesBeforeTheDeviceThenMemoryThenTheDefault) {
  Campaign campaign;
  CancellationSource installed;
  ICampaignConfig::Install(campaign, installed.Token());
  campaign.values["key"] = "3";
  EXPECT_EQ(_value.GetInt(), 7) << "The campaign only speaks for keys that the store holds.";
  // The last argument says whether the value is also saved on the device. Here it is not, so the 1
  // lives in memory.
  Store().SetValue("key", "1", false);
  EXPECT_EQ(_value.GetInt(), 3);
  installed.Cancel();
  EXPECT_EQ(_value.GetInt(), 1);

  Store().SetValue("key", "2", true);
  EXPECT_EQ(Logged("SET VALUE key 2 True"), 1);
  Relaunch();
  // Before Init a number reads as zero with a log entry, not as the default 7, and a text throws.
  EXPECT_EQ(_value.GetInt(), 0);
  EXPECT_EQ(
      Logged(R"(The configuration value "key" reads as zero. The configuration store has not been started.)"),
      1);
  EXPECT_THROW(_value.GetString(), std::logic_error);
  ConfigValueManager::Instance().Init();
  Store().SetValue("key", "1", false);
  // The saved 2 has survived the relaunch and comes before the 1 that is only in memory.
  EXPECT_EQ(_value.GetInt(), 2);
}

TEST_F(ConfigTest, ATextThatDoesNotParseReadsAsZeroAndNotAsTheDefault) {
  // The columns after the text are the expected int, 64-bit, float and bool readings. Blanks
  // around the text and one leading plus are accepted. 4294967296 is 2^32, too large for an int,
  // so that reading is 0 while the wider ones succeed; "1" is a number but not a true bool.
  const std::tuple<const char*, int, std::int64_t, float, bool> cases[] = {
      {" +12 ", 12, 12, 12, false}, {"-0.5", 0, 0, -0.5f, false},
      {"0,5", 0, 0, 0, false},      {"1e2", 0, 0, 100, false},
      {"1", 1, 1, 1, false},        {" TRUE ", 0, 0, 0, true},
      {"nan", 0, 0, 0, false},      {"+-1", 0, 0, 0, false},
      {"", 0, 0, 0, false},         {"4294967296", 0, 4294967296, 4294967296.0f, false}};
  for (const auto& [text, whole, wide, real, truth] : cases) {
    Store().SetValue("key", text, false);
    EXPECT_EQ(std::tuple(_value.GetInt(), _value.GetLong(), _value.GetFloat(), _value.GetBool()),
              std::tuple(whole, wide, real, truth))
        << text;
  }
}

TEST_F(ConfigTest, ACampaignValueMustBeOfItsGettersKind) {
  Campaign campaign;
  const CancellationSource installed;
  ICampaignConfig::Install(campaign, installed.Token());
  Store().SetValue("key", "5", false);
  campaign.values["key"] = 9;
  EXPECT_EQ(_value.GetLong(), 9);
  // GetLong takes a JSON number, while GetInt reads zero from it; the test above gave GetInt its
  // campaign value as the text "3".
  EXPECT_EQ(_value.GetInt(), 0);
  EXPECT_EQ(Logged(R"(The configuration value "key" reads as zero. The campaign's value)"), 1);
  // This exceeds the signed 64-bit range and reads as 0 instead of wrapping round to -1.
  campaign.values["key"] = std::numeric_limits<std::uint64_t>::max();
  EXPECT_EQ(_value.GetLong(), 0);
  campaign.values["key"] = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(_value.GetLong(), std::numeric_limits<std::int64_t>::max());
  EXPECT_THROW(_value.GetString(), std::runtime_error);
  campaign.values["key"] = true;
  EXPECT_TRUE(_value.GetBool());
  EXPECT_EQ(Logged("GetConversionValue True"), 1);
  // The text "true" is not a JSON bool, so it reads as false.
  campaign.values["key"] = "true";
  EXPECT_FALSE(_value.GetBool());
}

// These two keys have the same 32-bit hash.
TEST_F(ConfigTest, KeysWhoseHashesAreEqualKeepTheirOwnValues) {
  Store().SetValue("costarring", "1", false);
  // A store that looked at the hash alone would already claim to hold this key.
  EXPECT_FALSE(Store().HasConfig("liquid"));
  Store().SetValue("liquid", "2", false);
  EXPECT_EQ((ConfigValue{"costarring", ""}.GetInt()), 1);
  EXPECT_EQ((ConfigValue{"liquid", ""}.GetInt()), 2);
}

TEST_F(ConfigTest, AListIsStoredInOrderUpToAnEntryWithoutAKey) {
  Apply("");
  for (const char* bad : {"{", "null", "{}", R"({"configs":null})"}) EXPECT_ANY_THROW(Apply(bad)) << bad;
  // The entry with an empty key does not stop the list, but the one with no key does. What was
  // stored before it stays: "key" goes from 1 to 2, and "late" is not reached.
  EXPECT_ANY_THROW(Apply(R"({"configs":[{"key":"key","defaultValue":"1"},{"key":"","defaultValue":"0"},
                                        {"key":"key","defaultValue":"2"},{"defaultValue":"3"},
                                        {"key":"late","defaultValue":"4"}]})"));
  EXPECT_EQ(Settings::GetString("key"), "2");
  EXPECT_FALSE(Store().HasConfig("late"));
}

TEST(ConditionTest, GroupsCompareEachAnswerWithTheirResultAndNest) {
  const auto yes = std::make_shared<Condition>();
  const auto no = std::make_shared<Group>();
  // An empty group that needs any match finds none, so this group always answers no.
  no->any = true;
  // The braces hold the conditions, then `any`, then `result`. Two answers of no match a result of
  // false, so that group is valid; a single yes does not match false, so the last one is not.
  const std::pair<ConditionGroup, bool> cases[] = {{{}, true},
                                                   {{{yes, yes}}, true},
                                                   {{{yes, no}}, false},
                                                   {{{no, yes}, true}, true},
                                                   {{{no, no}, true}, false},
                                                   {{{no, no}, false, false}, true},
                                                   {{{yes}, true, false}, false}};
  for (const auto& [group, expected] : cases) EXPECT_EQ(group.IsValid({}), expected);
}

// Groups are kept as data, and nest in a text as they do in code.
TEST(ConditionTest, AGroupReadFromATextNestsAndSurvivesItsWriting) {
  constexpr const char* TEXT = R"({"conditions":[{},{"$type":"Group","any":true,"result":false,
                                   "conditions":[{},{}]}]})";
  const auto group = JsonRecord<ConditionGroup>::Read(TEXT, TypeNames::WhenDerived);
  ASSERT_EQ(group->conditions.size(), 2);
  // The inner group wants some answer to be no, but both are yes, so it fails and takes the outer
  // group with it.
  EXPECT_FALSE(group->IsValid({}));

  const std::string written = JsonRecord<ConditionGroup>::Write(*group, TypeNames::WhenDerived);
  const auto again = JsonRecord<ConditionGroup>::Read(written, TypeNames::WhenDerived);
  // If the type name were lost in writing, the inner group would come back as a plain Condition,
  // which answers yes.
  EXPECT_NE(dynamic_cast<const Group*>(again->conditions[1].get()), nullptr) << written;
  EXPECT_FALSE(again->IsValid({}));

  // A null entry passes the reading and is refused when the group is judged, whereas an unknown
  // type name is refused while reading.
  const auto holey = JsonRecord<ConditionGroup>::Read(R"({"conditions":[{},null]})", TypeNames::WhenDerived);
  EXPECT_THROW(holey->IsValid({}), std::invalid_argument);
  EXPECT_ANY_THROW(
      JsonRecord<ConditionGroup>::Read(R"({"conditions":[{"$type":"Nothing"}]})", TypeNames::WhenDerived));
}

}  // namespace
}  // namespace Game
