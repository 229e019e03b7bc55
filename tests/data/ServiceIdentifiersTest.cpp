/*
 * Checks the lookup of service identifiers by kind and the loading of the asset that holds them.
 * IDs keeps an open list that callers may change directly, so GetID has to agree with the list as
 * it stands at each call. The printed lines are compared word for word, because they must name
 * kinds without giving away values.
 */
#include "data/sdk/ConfigHandler.h"
#include "engine/assets/Catalogue.h"
#include "support/EngineTest.h"

namespace Game::SDK {
namespace {

using ServiceIdentifiersTest = EngineTest;
using enum EIDType;

TEST_F(ServiceIdentifiersTest, TheLastEntryOfAKindWinsAndNoValueIsPrinted) {
  IDs list;
  list.ids = {{MAX_BANNER_AD, {"first"}}, {MAX_SDK_KEY, {"secret"}}, {MAX_BANNER_AD, {"second", "ios"}}};
  testing::internal::CaptureStdout();
  EXPECT_EQ(list.GetID(MAX_BANNER_AD).GetValue(), "second");
  EXPECT_EQ(list.GetID(FACEBOOK_APPID).GetValue(), "");
  // No value appears, not even "secret". A kind that is missing leads to a line for each kind that
  // is present, and MAX_BANNER_AD is named once there although it is listed twice.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "---IDCONFIG GetID MAX_BANNER_AD 2 3 2\n"
            "---IDCONFIG GetID FACEBOOK_APPID NOT CONTAINS 3 2\n"
            "---IDCONFIG TEST not contain MAX_BANNER_AD 2\n"
            "---IDCONFIG TEST not contain MAX_SDK_KEY 1\n");
  list.SetID(FACEBOOK_APPID, {"added"});
  EXPECT_EQ(list.GetID(FACEBOOK_APPID).GetValue(EPlatform::Android), "added");
  // The one value given belongs to Android, so asking for that of IOS throws.
  EXPECT_THROW(list.GetID(FACEBOOK_APPID).GetValue(EPlatform::IOS), std::out_of_range);

  // The list is open to anyone, and the lookup follows its changes.
  list.ids.erase(list.ids.begin());
  // Erasing the front entry moved the others down by one, so a remembered position would now be
  // wrong.
  EXPECT_EQ(list.GetID(FACEBOOK_APPID).GetValue(), "added");
  list.ids.push_back({MAX_SDK_KEY, {"newer"}});
  EXPECT_EQ(list.GetID(MAX_SDK_KEY).GetValue(), "newer");
  // A swap leaves the length of the list as it was, so a change in length cannot be the sole sign
  // of a change.
  std::swap(list.ids[1], list.ids[2]);
  EXPECT_EQ(list.GetID(MAX_BANNER_AD).GetValue(), "second");
  // This replaces an entry's kind as well as its value, again at the same length.
  list.ids.back() = {APPSFLYER_APP_ID, {"in its place"}};
  EXPECT_EQ(list.GetID(APPSFLYER_APP_ID).GetValue(), "in its place");
}

TEST_F(ServiceIdentifiersTest, TheAssetIsLookedForUntilItIsFound) {
  testing::internal::CaptureStdout();
  EXPECT_FALSE(ConfigHandler::GetConfig());
  Catalogue::Add<Config>(ConfigHandler::Path, [] { return Config(); });
  EXPECT_TRUE(ConfigHandler::GetConfig());
  EXPECT_TRUE(ConfigHandler::GetConfig());
  // Three calls print two lines: the failure is not remembered, and the call after the first
  // success prints nothing.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "---GETCONFIG False\n---GETCONFIG True\n");
}

}  // namespace
}  // namespace Game::SDK
