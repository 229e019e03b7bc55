#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/EnumName.h"

namespace Game::Modules::AdTracker {

// The numbers are those that attribution expects, and the names those that analytics sends.
enum class MediationNetwork : std::uint64_t {
  None,
  GoogleAdMob,
  IronSource,
  ApplovinMax,
  Fyber,
  Appodeal,
  Admost,
  Topon,
  Tradplus,
  Yandex,
  ChartBoost,
  OtherPlatform,
  ToponPte,
  Custom,
  DirectMonetization
};
BOOST_DESCRIBE_ENUM(MediationNetwork, None, GoogleAdMob, IronSource, ApplovinMax, Fyber, Appodeal, Admost,
                    Topon, Tradplus, Yandex, ChartBoost, OtherPlatform, ToponPte, Custom, DirectMonetization)

// What one showing of an advertisement earned.
struct ImpressionData {
  bool IsValid() const { return platform != MediationNetwork::None; }
  std::string ToString() const;

  double revenue = 0;
  MediationNetwork platform = MediationNetwork::None;
  std::string currencyCode;
  std::string adNetwork;
  std::string adUnit;
  std::string adFormat;
  std::string placement;
  // The source of the request. Banners and app-open advertisements have none.
  std::optional<std::string> place;
};

}  // namespace Game::Modules::AdTracker
