#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

struct AnalyticsParameter {
  std::string key;
  std::variant<std::string, std::int64_t, double> value;
};

// Reports how the game is played. Collection starts switched off, and events are dropped until it is on.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void SetCollectionEnabled(bool enabled) = 0;
  // May throw ServiceError.
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace Platform
