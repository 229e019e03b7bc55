#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>

#include "engine/core/Signal.h"

namespace Platform {

struct AdRevenue {
  std::string monetizationNetwork;
  int mediationNetwork = 0;
  std::string currency;
  double revenue = 0;
};

// Tells which campaign brought the player, and is told what the player earns the game.
class Attribution {
 public:
  using Values = std::map<std::string, std::string>;

  virtual ~Attribution() = default;

  virtual void SetDebug(bool debug) = 0;
  virtual void Init(const std::string& devKey, const std::string& appId) = 0;
  // Reports the launch and asks for the conversion data.
  virtual void Start() = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue, const Values& values) = 0;
  virtual void SendEvent(const std::string& name, const Values& values) = 0;
  // The service's own log, which is written only while debugging.
  virtual void WriteLog(const std::string& subject, const std::string& text) = 0;

  // A JSON object; an empty one when the text is not.
  static nlohmann::json ParseConversionData(const std::string& text);

  // With the text of a JSON object.
  Signal<const std::string&> onConversionData;
  Signal<const std::string&> onConversionDataFailed;
  // With the status code of the answer to the launch report, and to any other.
  Signal<int> onStartResponse;
  Signal<int> onEventResponse;
};

}  // namespace Platform
