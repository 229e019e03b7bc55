/*
 * Keeps the state that decides whether an advertisement is due: the block, the time and level of
 * the last show, and the rules. Concrete placements combine the Is...Due checks in their
 * CanShowAd, and record a finished show so that the next check measures from it. The all-time show
 * count is the one value here that outlives a run, through Settings.
 */
#include "ads_analytics/advertisement/AdPlacement.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Settings.h"
#include "services/progress/ProgressManager.h"

namespace Game::Modules::Advertisement {
namespace {

int Level() { return Progress::ProgressManager::Instance().GetCurrentLevelProgress(); }

Progress::PresetType Preset() { return Progress::ProgressManager::Instance().GetCurrentPresetType(); }

}  // namespace

AdPlacement::AdPlacement(PlacementType placementType, SharedAdConfig adConfig, std::string placementID)
    : _placementType(placementType), _placementID(std::move(placementID)) {
  SetAdConfig(std::move(adConfig));
  Log::Info("CREATE PLACEMENT {}", EnumName(placementType));
}

void AdPlacement::SetAdConfig(SharedAdConfig adConfig) {
  // Null becomes a default AdConfig, so _config can be dereferenced everywhere without a check.
  _config = adConfig ? std::move(adConfig) : std::make_shared<AdConfig>();
}

int AdPlacement::ShowCount_AllTime() {
  // -1 marks a count that has not been read yet; after the first read the setting is not consulted
  // again.
  if (_showCount_AllTime == -1) _showCount_AllTime = Settings::GetInt(ShowCountKey(), 0);
  return _showCount_AllTime;
}

void AdPlacement::SetShowCount_AllTime(int count) {
  _showCount_AllTime = count;
  Settings::SetInt(ShowCountKey(), count);
}

// The key contains the kind's name, so renaming an enumerator would start its count again from 0.
std::string AdPlacement::ShowCountKey() const { return fmt::format(SHOW_COUNT, EnumName(_placementType)); }

bool AdPlacement::AreAdsOn() { return Progress::ProgressManager::Instance().IsAd(); }

bool AdPlacement::Mentions(const AdLabel& source, std::string_view word) {
  // Matches part of the text, not the whole: a source "home_button" mentions "home". An absent
  // source mentions nothing.
  return source && source->find(word) != std::string::npos;
}

std::string AdPlacement::ClassName() const { return TypeName(typeid(*this)); }

bool AdPlacement::IsBannerDue() const {
  return AreAdsOn() && FitsInMemory() && _config->CanShowBannerAds(Level(), Preset()) && !IsBlocked();
}

// Does not ask AreAdsOn; the caller has to add that.
bool AdPlacement::IsInterstitialDue(bool lose) const {
  const InterAdConfigs row = _config->GetInterstitialAdCoolDown(Level(), Preset());
  const float elapsed = Now() - _lastShowTime;
  Log::Info("{0} CANSHOWAD cooldown {1} >= {2}", ClassName(), elapsed, row.timeCoolDown);
  Log::Info("{0} CANSHOWAD level {1} - {2} >= {3}", ClassName(), Level(), _lastShowLevel, row.levelCoolDown);
  Log::Info("{0} CANSHOWAD isLost {1} && {2}", ClassName(), Strings::FromBool(lose),
            Strings::FromBool(row.isShowInterLose));
  // Either cool-down is enough. With 2 levels and 60 seconds, after a show on level 10 at time
  // 100, level 11 at time 150 is too early (1 level, 50 seconds), but level 11 at time 160 or
  // level 12 at any time will do.
  const bool hasCooledDown = Level() - _lastShowLevel >= row.levelCoolDown || elapsed >= row.timeCoolDown;
  // A lost level matters only when the row has isShowInterLose off.
  return !IsBlocked() && row.isShowInter && hasCooledDown && (row.isShowInterLose || !lose);
}

bool AdPlacement::IsOpenAdDue() const {
  const float elapsed = Now() - _lastShowTime;
  Log::Info("{0} >= {1}", Level(), _config->openAdLevelStart);
  Log::Info("{0} >= {1}", elapsed, _config->openAdCoolDown);
  // Unlike the interstitial check, level and time must both be satisfied, and the level is a fixed
  // starting point rather than a distance from the last show.
  return !IsBlocked() && Level() >= _config->openAdLevelStart && elapsed >= _config->openAdCoolDown;
}

void AdPlacement::MarkShown() {
  _lastShowTime = Now();
  _lastShowLevel = static_cast<float>(Level());
}

}  // namespace Game::Modules::Advertisement
