#pragma once

#include <map>
#include <memory>

#include "engine/scene/Object.h"
#include "platform/desktop/mediation/TestAdSupply.h"

namespace Platform {

// Draws a labelled strip at the bottom of the screen. Each loaded advertisement earns once, when it is first
// seen.
class DesktopBannerAds : public BannerAds {
 public:
  static constexpr Seconds REFRESH_INTERVAL = 60s;
  // What each advertisement earns, in US dollars.
  static constexpr double REVENUE = 0.0005;

  void Create(const std::string& adUnit) override;
  void SetExtraParameter(const std::string& adUnit, const std::string& key,
                         const std::string& value) override;
  void SetBackgroundColor(const std::string& adUnit, Color color) override {
    _banners[adUnit].background = color;
  }
  void StartAutoRefresh(const std::string& adUnit) override { _banners[adUnit].refreshes = true; }
  void StopAutoRefresh(const std::string& adUnit) override { _banners[adUnit].refreshes = false; }
  void Load(const std::string& adUnit) override;
  void Show(const std::string& adUnit) override;
  void Hide(const std::string& adUnit) override;
  void Destroy(const std::string& adUnit) override;

  TestAdSupply supply{"BANNER", REVENUE};

 private:
  struct Banner {
    Color background = Color::CLEAR;
    bool isAdaptive = false;
    bool refreshes = false;
    bool isCreated = false;
    bool isLoading = false;
    bool hasAd = false;
    bool isUnpaid = false;
    bool isWanted = false;
    // What the events of its advertisements carry, made once when it is created. An event holds it too, for a
    // listener may destroy the banner while the others have still to hear it.
    std::shared_ptr<const AdInfo> info;
    Handle<Object> view;
    CancellationSource life;

    CancellationToken WhileAlive() const { return life.Token(); }
  };

  Task<> Fetch(Handle<Banner> banner);
  void Refresh(const std::string& adUnit);
  void Present(Banner& banner);
  Task<> Pay(Handle<Banner> banner);

  std::map<std::string, Banner> _banners;
};

}  // namespace Platform
