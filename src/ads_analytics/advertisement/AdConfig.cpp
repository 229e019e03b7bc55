/*
 * Reads the advertisement rules from JSON and answers questions about them by looking up rows,
 * without changing anything. Questions on levels go through the preset first and are refused when
 * it is missing. Questions on memory need no preset, and a kind without a row passes.
 */
#include "ads_analytics/advertisement/AdConfig.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/json/Json.h"
#include "platform/services/JsonObject.h"
#include "services/utilities/Utility.h"

namespace Game::Modules::Advertisement {

namespace {

// The first match wins where a key occurs twice. The pointer leads into the vector, so it holds
// only while the rules live unchanged.
template <class Row, class Key, class Field>
const Row* FindRow(const std::vector<Row>& rows, const Key& key, Field Row::* field) {
  const auto found = std::ranges::find(rows, key, field);
  return found == rows.end() ? nullptr : &*found;
}

const AdConfigPreset* FindPreset(const AdConfig& config, AdConfig::PresetType presetType) {
  return FindRow(config.configPresets, presetType, &AdConfigPreset::presetType);
}

// `need` picks the column to compare. By the default banner row, a device with 1200 MB may show a
// banner (1024) but not preload one (1500).
bool HasMemory(const AdConfig& config, PlacementType type, int AdMemoryRequire::* need) {
  const AdMemoryRequire* row = FindRow(config.adMemoryRequires, type, &AdMemoryRequire::placementType);
  return !row || Utilities::Utility::RAM() >= row->*need;
}

}  // namespace

AdConfig AdConfig::Parse(std::string_view json) {
  const Json parsed = Platform::ParseJsonOrThrow(json);
  // A text such as [] is valid JSON, so it gets past the parser and is turned down here.
  if (!parsed.is_object()) throw JsonError("The advertisement rules are not an object.");
  return FromJson<AdConfig>(parsed);
}

bool AdConfig::IsAdEnable(PlacementType placementType) const {
  return HasMemory(*this, placementType, &AdMemoryRequire::require);
}

bool AdConfig::CanPreloadAd(PlacementType placementType) const {
  return HasMemory(*this, placementType, &AdMemoryRequire::preloadRequire);
}

// Where ranges overlap, the first row wins: with 1 to 10 and 10 to 20, level 10 takes the first.
// Without a match the default row comes back, whose isShowInter and isShowInterLose are false.
InterAdConfigs AdConfig::GetInterstitialAdCoolDown(int currentLevel, PresetType presetType) const {
  const AdConfigPreset* preset = FindPreset(*this, presetType);
  if (!preset) return {};
  for (const InterAdConfigs& row : preset->coolDownConfigs) {
    if (row.fromLevel <= currentLevel && currentLevel <= row.toLevel) return row;
  }
  return {};
}

bool AdConfig::CanShowAdReward(std::string_view boosterName, int currentLevel, int rewardedAdLimitPerPlay,
                               PresetType presetType) const {
  const AdConfigPreset* preset = FindPreset(*this, presetType);
  if (!preset || !preset->isShowRewardAd) return false;
  const AdRewardConfig* row = FindRow(preset->adRewardConfigs, boosterName, &AdRewardConfig::boosterType);
  // A limit of 2 allows the offer after 0 or 1 views and refuses it after 2. A limit of 0 refuses
  // it from the start.
  return row && currentLevel >= row->levelShow && rewardedAdLimitPerPlay < row->limitPerLevel;
}

bool AdConfig::CanShowBannerAds(int currentLevel, PresetType presetType) const {
  const AdConfigPreset* preset = FindPreset(*this, presetType);
  return preset && currentLevel >= preset->bannerAdLevelStart;
}

void AdConfig::GenJSON() const { Log::Info("{}", ToJson(*this).dump()); }

}  // namespace Game::Modules::Advertisement
