#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "engine/core/Cancellation.h"

namespace Game {

// The values that are targeted at the campaign through which the game was installed.
class ICampaignConfig {
 public:
  virtual ~ICampaignConfig() = default;

  // The configuration store asks `source` first, until the token is cancelled.
  static void Install(ICampaignConfig& source, CancellationToken token);
  static ICampaignConfig* Installed();

  // JSON's null when nothing is targeted under that key.
  virtual nlohmann::json GetDataByConversion(const std::string& key) = 0;
};

}  // namespace Game
