#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/EnumName.h"
#include "engine/core/Signal.h"

namespace Platform {

struct AdInfo {
  std::string adUnit;
  std::string adFormat;
  std::string networkName;
  std::string placement;
  // In US dollars.
  double revenue = 0;
};

enum class AdErrorCode { NoFill, NotReady, DisplayFailed };
BOOST_DESCRIBE_ENUM(AdErrorCode, NoFill, NotReady, DisplayFailed)

struct AdError {
  std::string adUnit;
  AdErrorCode code = AdErrorCode::NoFill;
  std::string message;
};

// The events of a kind are shared by all its ad units, and come on the main thread.
struct AdEvents {
  Signal<const AdInfo&> onLoaded;
  Signal<const AdError&> onLoadFailed;
  Signal<const AdInfo&> onClicked;
  Signal<const AdInfo&> onRevenuePaid;
};

class BannerAds : public AdEvents {
 public:
  virtual ~BannerAds() = default;

  // At the bottom centre of the screen, hidden. It loads its first advertisement by itself.
  virtual void Create(const std::string& adUnit) = 0;
  virtual void SetExtraParameter(const std::string& adUnit, const std::string& key,
                                 const std::string& value) = 0;
  virtual void SetBackgroundColor(const std::string& adUnit, Color color) = 0;
  virtual void StartAutoRefresh(const std::string& adUnit) = 0;
  virtual void StopAutoRefresh(const std::string& adUnit) = 0;
  virtual void Load(const std::string& adUnit) = 0;
  virtual void Show(const std::string& adUnit) = 0;
  virtual void Hide(const std::string& adUnit) = 0;
  virtual void Destroy(const std::string& adUnit) = 0;

  Signal<const AdInfo&> onExpanded;
  Signal<const AdInfo&> onCollapsed;
};

// A show raises either onDisplayFailed, or onDisplayed and later onHidden. A reward comes before onHidden.
class FullScreenAds : public AdEvents {
 public:
  virtual ~FullScreenAds() = default;

  // One is loaded and has not been shown.
  virtual bool IsReady(const std::string& adUnit) const = 0;
  virtual void Load(const std::string& adUnit) = 0;
  virtual void Show(const std::string& adUnit, const std::string& placement) = 0;

  Signal<const AdInfo&> onDisplayed;
  Signal<const AdError&> onDisplayFailed;
  Signal<const AdInfo&> onRewardReceived;
  Signal<const AdInfo&> onHidden;
};

// The service that picks advertisements among several networks and shows them.
class Mediation {
 public:
  virtual ~Mediation() = default;

  virtual void SetUserConsent(bool consent) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void SetVerboseLogging(bool verbose) = 0;
  // It takes its key from its own settings. A service that cannot start never answers.
  virtual void Initialize() = 0;
  virtual void ShowDebugger() = 0;

  virtual BannerAds& Banners() = 0;
  virtual FullScreenAds& Interstitials() = 0;
  virtual FullScreenAds& Rewarded() = 0;
  virtual FullScreenAds& AppOpen() = 0;

  Signal<> onInitialized;
};

}  // namespace Platform
