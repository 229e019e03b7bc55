#pragma once

#include "ads_analytics/advertisement/AdConfig.h"
#include "ads_analytics/advertisement/IAdPlacement.h"

namespace Game::Modules::Advertisement {

// A placement that never has anything to show, with the cool-downs and rules that the real ones share.
class AdPlacement : public IAdPlacement {
 public:
  static constexpr const char* SHOW_COUNT = "ShowCount_{0}";

  AdPlacement(PlacementType placementType, SharedAdConfig adConfig, std::string placementID = {});

  PlacementType Type() const override { return _placementType; }
  void LoadEvent() override {}
  bool IsLoaded(const AdLabel& /*placement*/) const override { return false; }
  bool IsShowing() const override { return false; }
  bool CanShowAd(const AdLabel& /*source*/) const override { return !IsBlocked(); }
  void Load(const AdLabel& /*placement*/) override {}
  Task<bool> Show(AdLabel /*placement*/, AdLabel /*source*/) override { co_return false; }
  void Destroy() override {}
  void BlockAd(Seconds span) override { _nextValidShowTime = Now() + span.count(); }
  void Hide() override {}

  // Its network is about to drop it, and will pass on no more events: a show in progress has to end here.
  virtual void OnRemoved() {}
  CancellationToken WhileAlive() const { return _life.Token(); }

  const AdConfig& GetAdConfig() const { return *_config; }
  void SetAdConfig(SharedAdConfig adConfig);

  float LastShowTime() const { return _lastShowTime; }
  void SetLastShowTime(float time) { _lastShowTime = time; }
  float LastShowLevel() const { return _lastShowLevel; }
  void SetLastShowLevel(float level) { _lastShowLevel = level; }

  int ShowCount_CurrentSession() const { return _showCount_CurrentSession; }
  void SetShowCount_CurrentSession(int count) { _showCount_CurrentSession = count; }
  int ShowCount_AllTime();
  void SetShowCount_AllTime(int count);

 protected:
  static float Now() { return static_cast<float>(Time::Now()); }
  // The player has not turned advertisements off.
  static bool AreAdsOn();
  static bool Mentions(const AdLabel& source, std::string_view word);

  std::string ClassName() const;
  const std::string& PlacementID() const { return _placementID; }

  bool IsBlocked() const { return Now() < _nextValidShowTime; }
  bool FitsInMemory() const { return _config->IsAdEnable(_placementType); }
  bool IsBannerDue() const;
  bool IsInterstitialDue(bool lose) const;
  bool IsOpenAdDue() const;
  // Starts the cool-downs in time and in levels.
  void MarkShown();

 private:
  std::string ShowCountKey() const;

  PlacementType _placementType;
  // Long enough ago for the first advertisement of a run to be due.
  float _lastShowTime = -999;
  float _lastShowLevel = 0;
  float _nextValidShowTime = 0;
  int _showCount_AllTime = -1;
  int _showCount_CurrentSession = 0;
  SharedAdConfig _config;
  std::string _placementID;
  CancellationSource _life;
};

}  // namespace Game::Modules::Advertisement
