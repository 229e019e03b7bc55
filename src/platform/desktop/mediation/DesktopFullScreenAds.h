/*
 * Holds the loading and the ready ad units of one full-screen kind, with the supply that decides
 * how its loads and shows turn out.
 */
#pragma once

#include <set>

#include "platform/desktop/mediation/TestAdSupply.h"

namespace Platform {

// One full-screen kind, shown as a TestAd.
class DesktopFullScreenAds : public FullScreenAds {
 public:
  struct Kind {
    std::string format;
    std::string headline;
    double revenue = 0;
    bool isRewarded = false;
  };

  explicit DesktopFullScreenAds(Kind kind) : supply(kind.format, kind.revenue), _kind(std::move(kind)) {}

  bool IsReady(const std::string& adUnit) const override { return _ready.contains(adUnit); }
  void Load(const std::string& adUnit) override;
  void Show(const std::string& adUnit, const std::string& placement) override;

  // Must stay above _kind: members are initialised in the order of declaration, and this one reads
  // `kind` before it is moved from.
  TestAdSupply supply;

 private:
  Task<> Fetch(std::string adUnit);
  Task<> Present(AdInfo info, bool wasReady);

  Kind _kind;
  std::set<std::string> _loading;
  std::set<std::string> _ready;
  CancellationSource _life;
};

}  // namespace Platform
