#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/EnumName.h"

namespace Game::Modules::Advertisement {

// The kinds of advertisement. They are flags, so that one value can name all that a network offers.
enum class PlacementType {
  None = 0,
  Banner = 2,
  Interstitial = 4,
  RewardedAd = 8,
  OpenAd = 16,
  NativeAd = 32
};
BOOST_DESCRIBE_ENUM(PlacementType, None, Banner, Interstitial, RewardedAd, OpenAd, NativeAd)

inline constexpr std::array PLACEMENT_TYPES{PlacementType::None,         PlacementType::Banner,
                                            PlacementType::Interstitial, PlacementType::RewardedAd,
                                            PlacementType::OpenAd,       PlacementType::NativeAd};

constexpr PlacementType operator|(PlacementType a, PlacementType b) {
  return static_cast<PlacementType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool Overlap(PlacementType a, PlacementType b) {
  return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

// A request's placement name or its source. Banner and app-open requests have neither.
using AdLabel = std::optional<std::string>;

// Where a request comes from.
namespace SourceKey {
constexpr const char* LOSE = "lose";
constexpr const char* REPLAY = "replay";
constexpr const char* HOME = "home";
constexpr const char* NEXT = "next";
}  // namespace SourceKey

}  // namespace Game::Modules::Advertisement
