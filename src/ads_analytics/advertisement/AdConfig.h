#pragma once

#include <boost/describe/class.hpp>

#include <memory>
#include <string_view>
#include <vector>

#include "ads_analytics/advertisement/PlacementType.h"
#include "services/progress/PresetType.h"

namespace Game::Modules::Advertisement {

// The interstitial rules for a range of levels, both ends included.
struct InterAdConfigs {
  int fromLevel = 0;
  int toLevel = 0;
  // Seconds, and levels, since the last interstitial. Either being over is enough.
  int timeCoolDown = 0;
  int levelCoolDown = 0;
  bool isShowInterLose = false;
  bool isShowInter = false;
};
BOOST_DESCRIBE_STRUCT(InterAdConfigs, (),
                      (fromLevel, toLevel, timeCoolDown, levelCoolDown, isShowInterLose, isShowInter))

struct AdRewardConfig {
  std::string boosterType;
  int levelShow = 0;
  int limitPerLevel = 0;
};
BOOST_DESCRIBE_STRUCT(AdRewardConfig, (), (boosterType, levelShow, limitPerLevel))

// Megabytes of device memory; 0 means no need.
struct AdMemoryRequire {
  PlacementType placementType = PlacementType::None;
  int require = 0;
  int preloadRequire = 0;
};
BOOST_DESCRIBE_STRUCT(AdMemoryRequire, (), (placementType, require, preloadRequire))

struct AdConfigPreset {
  Progress::PresetType presetType = Progress::PresetType::Normal;
  int bannerAdLevelStart = 0;
  std::vector<InterAdConfigs> coolDownConfigs;
  bool isShowRewardAd = false;
  std::vector<AdRewardConfig> adRewardConfigs;
};
BOOST_DESCRIBE_STRUCT(AdConfigPreset, (),
                      (presetType, bannerAdLevelStart, coolDownConfigs, isShowRewardAd, adRewardConfigs))

// The rules that decide when advertisements may appear. The field names are those of its JSON form, and times
// are in seconds. Where a preset or a row is missing, the answer is no.
struct AdConfig {
  using PresetType = Progress::PresetType;

  // Throws for a text that is no rule set.
  static AdConfig Parse(std::string_view json);

  bool IsAdEnable(PlacementType placementType) const;
  bool CanPreloadAd(PlacementType placementType) const;
  InterAdConfigs GetInterstitialAdCoolDown(int currentLevel, PresetType presetType) const;
  // `rewardedAdLimitPerPlay` is how many of this offer were already watched in this play of the level.
  bool CanShowAdReward(std::string_view boosterName, int currentLevel, int rewardedAdLimitPerPlay,
                       PresetType presetType) const;
  bool CanShowBannerAds(int currentLevel, PresetType presetType) const;
  // Writes the rules to the log, as a start for a remote value.
  void GenJSON() const;

  std::vector<AdConfigPreset> configPresets;
  bool skipAd = false;
  bool adBreakEnable = true;
  std::string adBreakReward = "CoinToken,10";
  // A key of the string table, or the words themselves when the remote value has them.
  std::string adBreakRewardDescription = "+10<sprite=0>";
  int adCoolDown = 10;
  int openAdLevelStart = 6;
  int openAdCoolDown = 60;
  int openAdWaitTime = 6;
  bool lowMemoryProtocal = true;
  int lowMemoryWarningCount = 4;
  int preloadAd_FirstDelay = 50;
  int preloadAdDelay = 4;
  int preloadAdLevelStart = 2;
  std::vector<AdMemoryRequire> adMemoryRequires{{PlacementType::Banner, 1024, 1500},
                                                {PlacementType::Interstitial, 1024, 1500},
                                                {PlacementType::RewardedAd, 1024, 2048},
                                                {PlacementType::NativeAd, 1024, 1500},
                                                {PlacementType::OpenAd, 1024, 1500}};
};
BOOST_DESCRIBE_STRUCT(AdConfig, (),
                      (configPresets, skipAd, adBreakEnable, adBreakReward, adBreakRewardDescription,
                       adCoolDown, openAdLevelStart, openAdCoolDown, openAdWaitTime, lowMemoryProtocal,
                       lowMemoryWarningCount, preloadAd_FirstDelay, preloadAdDelay, preloadAdLevelStart,
                       adMemoryRequires))

// Rules are shared, and only ever replaced whole.
using SharedAdConfig = std::shared_ptr<const AdConfig>;

}  // namespace Game::Modules::Advertisement
