#include "ads_analytics/analytics/EventBuilder.h"

#include "ads_analytics/ServiceCall.h"
#include "ads_analytics/analytics/FirebaseAnalysticManager.h"

namespace Game::SDK {
namespace {

constexpr std::size_t USUAL_PARAMETER_COUNT = 10;

}  // namespace

EventBuilder EventBuilder::Create(std::string eventName) {
  Log::Info("Firebase:Create: {}", eventName);
  EventBuilder builder;
  builder.eventName = std::move(eventName);
  return builder;
}

bool EventBuilder::IsReady() { return FirebaseAnalysticManager::Instance().isReady; }

template <class Value>
EventBuilder EventBuilder::Append(const std::string& key, const Value& value) {
  if (!IsReady()) return *this;
  Log::Info("Firebase:------ ADD: {} {}", key, value);
  Parameters().push_back({key, value});
  return *this;
}

EventBuilder EventBuilder::Add(const std::string& key, const std::string& value) {
  return Append(key, value);
}

EventBuilder EventBuilder::Add(const std::string& key, int value) { return Append(key, value); }

EventBuilder EventBuilder::Add(const std::string& key, double value) { return Append(key, value); }

EventBuilder EventBuilder::Push() {
  if (!IsReady()) return *this;
  const ParameterList parameters = _parameters ? std::exchange(*_parameters, {}) : ParameterList();
  CallService<Platform::Analytics>([&](auto& analytics) {
    analytics.LogEvent(eventName, parameters);
    if (parameters.empty()) {
      Log::Info("Firebase:---------------------push1: {}", eventName);
    } else {
      Log::Info("Firebase:---------------------push2: {} {}", eventName, parameters.size());
    }
  });
  return *this;
}

EventBuilder::ParameterList& EventBuilder::Parameters() {
  if (!_parameters) {
    _parameters = std::make_shared<ParameterList>();
    _parameters->reserve(USUAL_PARAMETER_COUNT);
  }
  return *_parameters;
}

}  // namespace Game::SDK
