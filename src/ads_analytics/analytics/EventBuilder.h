#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/Analytics.h"

namespace Game::SDK {

// The one way to send an analytics event: `EventBuilder::Create(name).Add(key, value).Push()`. Until
// analytics is ready, parameters and events are dropped. Copies share the parameters once there are any.
class EventBuilder {
 public:
  using ParameterList = std::vector<Platform::AnalyticsParameter>;

  static EventBuilder Create(std::string eventName);
  static bool IsReady();

  EventBuilder Add(const std::string& key, const std::string& value);
  EventBuilder Add(const std::string& key, int value);
  EventBuilder Add(const std::string& key, double value);
  // Sends the parameters in the order they were added, and empties their list.
  EventBuilder Push();

  bool IsParameterValid() const { return _parameters && !_parameters->empty(); }
  ParameterList& Parameters();

  std::string eventName;

 private:
  template <class Value>
  EventBuilder Append(const std::string& key, const Value& value);

  std::shared_ptr<ParameterList> _parameters;
};

}  // namespace Game::SDK
