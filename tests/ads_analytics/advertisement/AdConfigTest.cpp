/*
 * Checks the advertisement rules, first as parsed data with lookups by level, preset and offer,
 * then through the manager that applies them to a player. The lookup tests use a small rule text
 * with one preset, so that a missing row can be told from a refusing one. The manager tests change
 * the fixture's rules, player or device and ask again whether a kind may be shown.
 */
#include "ads_analytics/advertisement/AdPlacement.h"
#include "ads_analytics/advertisement/AdsTest.h"
#include "engine/storage/Settings.h"
#include "platform/device/HeadlessDevice.h"

namespace Game::Modules::Advertisement {
namespace {

using AdRulesTest = AdsTest;
using enum AdConfig::PresetType;

// The two cool-down rows share level 5 on purpose, and there is only a preset of type 0, which the
// lookups find as Normal. The unknown key has to be ignored.
constexpr const char* REMOTE_RULES = R"({"unknown": 1, "adCoolDown": 7,
  "adMemoryRequires": [{"placementType": 2, "require": 99999}],
  "configPresets": [{"presetType": 0, "bannerAdLevelStart": 5, "isShowRewardAd": true,
    "coolDownConfigs": [{"fromLevel": 1, "toLevel": 5, "timeCoolDown": 1, "isShowInter": true},
                        {"fromLevel": 5, "toLevel": 9, "timeCoolDown": 2, "isShowInter": true}],
    "adRewardConfigs": [{"boosterType": "Hint", "levelShow": 6, "limitPerLevel": 2}]}]})";

TEST_F(AdRulesTest, ATextKeepsTheDefaultsItOmitsAndReplacesListsWhole) {
  const AdConfig rules = AdConfig::Parse(REMOTE_RULES);
  EXPECT_EQ(rules.adCoolDown, 7);
  EXPECT_EQ(rules.openAdCoolDown, 60);
  // The only memory row asks for 99999, which rules out the banner. The interstitial has no row in
  // the replaced list, so even 1 megabyte is enough for it.
  EXPECT_FALSE(rules.IsAdEnable(Banner));
  Platform::GetHeadlessDevice().memoryMegabytes = 1;
  EXPECT_TRUE(rules.IsAdEnable(Interstitial));

  rules.GenJSON();
  // GenJSON leaves its text as the last log line. Level 9 lies in the second row, so a complete
  // round trip gives back a cool-down of 2.
  EXPECT_EQ(AdConfig::Parse(_log.back()).GetInterstitialAdCoolDown(9, Normal).timeCoolDown, 2);
  // A wrong type inside a well-formed text throws as well, and so does valid JSON that is not an
  // object. Nothing falls back to the defaults here.
  for (const char* bad : {"", "{", "null", "[]", R"({"adCoolDown": "soon"})", R"({"configPresets": 3})"}) {
    EXPECT_ANY_THROW(AdConfig::Parse(bad)) << bad;
  }
}

TEST_F(AdRulesTest, LookupsHeedTheirBoundsAndSayNoWhereARowIsMissing) {
  const AdConfig rules = AdConfig::Parse(REMOTE_RULES);
  // Level 5 fits both rows and the first one wins, which gives 1 and not 2. Level 10 lies past
  // both and gets a row that refuses.
  EXPECT_EQ(rules.GetInterstitialAdCoolDown(5, Normal).timeCoolDown, 1);
  EXPECT_FALSE(rules.GetInterstitialAdCoolDown(10, Normal).isShowInter);
  EXPECT_FALSE(rules.GetInterstitialAdCoolDown(5, IAP).isShowInter);

  // With a limit of 2, one earlier use still allows the offer and two do not. The start level 6 is
  // included, and the offer's name must match in case.
  EXPECT_TRUE(rules.CanShowAdReward("Hint", 6, 1, Normal));
  EXPECT_FALSE(rules.CanShowAdReward("Hint", 5, 0, Normal));
  EXPECT_FALSE(rules.CanShowAdReward("Hint", 6, 2, Normal));
  EXPECT_FALSE(rules.CanShowAdReward("hint", 6, 0, Normal));
  EXPECT_FALSE(rules.CanShowAdReward("Hint", 6, 0, IAP));
  AdConfig withoutOffers = rules;
  withoutOffers.configPresets[0].isShowRewardAd = false;
  EXPECT_FALSE(withoutOffers.CanShowAdReward("Hint", 6, 0, Normal));

  EXPECT_TRUE(rules.CanShowBannerAds(5, Normal));
  EXPECT_FALSE(rules.CanShowBannerAds(4, Normal));
  EXPECT_FALSE(rules.CanShowBannerAds(5, IAP));
}

TEST_F(AdRulesTest, TheShippedRulesCoverEveryPlayerAndAreGentle) {
  const auto rules = Catalogue::Find<AdConfig>(AdManager::ADCONFIG_RESOURCE_PATH);
  for (const auto preset : {Normal, IAP}) {
    for (const char* offer : {"Hint", "Ruler", "ReviveLive", "ReviveTime"}) {
      EXPECT_TRUE(rules->CanShowAdReward(offer, 1, 0, preset)) << offer;
    }
    EXPECT_FALSE(rules->CanShowBannerAds(7, preset));
    EXPECT_FALSE(rules->GetInterstitialAdCoolDown(8, preset).isShowInter);
    // The huge level shows that the last row has no practical end, so a far advanced player does
    // not fall off the table.
    for (const int level : {9, 1'000'000}) {
      const InterAdConfigs row = rules->GetInterstitialAdCoolDown(level, preset);
      EXPECT_TRUE(row.isShowInter && row.timeCoolDown >= 180 && row.levelCoolDown >= 5) << level;
    }
  }
}

TEST_F(AdRulesTest, EitherCoolDownBeingOverAllowsTheNextInterstitial) {
  Launch();
  EXPECT_FALSE(_ads.CanShowAd(Interstitial, "inter_lose_game"));
  _rules.configPresets[0].coolDownConfigs[0].isShowInterLose = true;
  // The manager gets a copy of the rules, so a change to _rules has no effect until it is handed
  // over again.
  _ads.SetAdConfig(std::make_shared<AdConfig>(_rules));
  EXPECT_TRUE(_ads.CanShowAd(Interstitial, "inter_lose_game"));
  Await(_ads.ShowAd(Interstitial));
  RunFor(60s);
  _player->level = 11;
  // After 60 seconds, level 11 is not far enough, but level 12 is. Back at level 11, the wait
  // alone must do it, and it has by 121 seconds. A paying player is refused even then.
  EXPECT_FALSE(_ads.CanShowAd(Interstitial));
  _player->level = 12;
  EXPECT_TRUE(_ads.CanShowAd(Interstitial));
  _player->level = 11;
  RunFor(61s);
  EXPECT_TRUE(_ads.CanShowAd(Interstitial));
  _player->hasPaid = true;
  EXPECT_FALSE(_ads.CanShowAd(Interstitial));
}

TEST_F(AdRulesTest, LevelMemoryAndTheTokenDecideWhichKindsAreAllowed) {
  struct Case {
    int level;
    int memory;
    bool hasAds;
    // A set of kinds joined as bits, which the loop tests one by one with Overlap.
    PlacementType allowed;
  };
  Launch();
  for (const Case& c :
       {Case{2, 4096, true, RewardedAd}, Case{5, 4096, true, RewardedAd | Banner | Interstitial},
        Case{6, 0, true, RewardedAd | Banner | Interstitial | OpenAd}, Case{6, 1000, true, None},
        Case{6, 4096, false, RewardedAd}}) {
    _player->level = c.level;
    _player->hasAds = c.hasAds;
    Platform::GetHeadlessDevice().memoryMegabytes = c.memory;
    for (const PlacementType type : PLACEMENT_TYPES) {
      EXPECT_EQ(_ads.CanShowAd(type), Overlap(type, c.allowed))
          << EnumName(type) << c.level << " " << c.memory;
    }
  }
}

TEST_F(AdRulesTest, TheAllTimeShowCountIsKeptInTheSettings) {
  AdPlacement(RewardedAd, nullptr).SetShowCount_AllTime(4);
  EXPECT_EQ(Settings::GetInt("ShowCount_RewardedAd", 0), 4);
  // A new placement object reads the count back, so it comes from the settings and not from the
  // object. The banner has an entry of its own and stays at 0.
  EXPECT_EQ(AdPlacement(RewardedAd, nullptr).ShowCount_AllTime(), 4);
  EXPECT_EQ(AdPlacement(Banner, nullptr).ShowCount_AllTime(), 0);
}

}  // namespace
}  // namespace Game::Modules::Advertisement
