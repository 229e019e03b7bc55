#include "ads_analytics/analytics/EventBuilder.h"

#include "ads_analytics/ServiceCall.h"
#include "ads_analytics/analytics/FirebaseAnalysticManager.h"
#include "engine/core/PerRun.h"
#include "engine/core/Spares.h"

namespace Game::SDK {
namespace {

constexpr std::size_t USUAL_PARAMETER_COUNT = 10;

// What sent events leave, for the next ones: the newest list, taken again once no builder holds it, and the
// parameters, whose texts keep their room.
struct Leftovers {
  std::shared_ptr<EventBuilder::ParameterList> list;
  Spares<Platform::AnalyticsParameter> parameters;
};

std::shared_ptr<EventBuilder::ParameterList> TakeList() {
  Leftovers& leftovers = PerRun<Leftovers>();
  if (leftovers.list && leftovers.list.use_count() == 1) {
    // A builder that was never pushed may have left parameters in it.
    leftovers.parameters.GiveBackAll(*leftovers.list);
  } else {
    leftovers.list = std::make_shared<EventBuilder::ParameterList>();
    leftovers.list->reserve(USUAL_PARAMETER_COUNT);
  }
  return leftovers.list;
}

template <class Value>
Platform::AnalyticsParameter MakeParameter(const std::string& key, const Value& value) {
  Platform::AnalyticsParameter parameter = PerRun<Leftovers>().parameters.Take();
  parameter.key = key;
  parameter.value = value;
  return parameter;
}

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
  Parameters().push_back(MakeParameter(key, value));
  return *this;
}

EventBuilder EventBuilder::Add(const std::string& key, const std::string& value) {
  return Append(key, value);
}

EventBuilder EventBuilder::Add(const std::string& key, int value) { return Append(key, value); }

EventBuilder EventBuilder::Add(const std::string& key, double value) { return Append(key, value); }

EventBuilder EventBuilder::Push() {
  if (!IsReady()) return *this;
  ParameterList& parameters = Parameters();
  CallService<Platform::Analytics>([&](auto& analytics) {
    analytics.LogEvent(eventName, parameters);
    if (parameters.empty()) {
      Log::Info("Firebase:---------------------push1: {}", eventName);
    } else {
      Log::Info("Firebase:---------------------push2: {} {}", eventName, parameters.size());
    }
  });
  PerRun<Leftovers>().parameters.GiveBackAll(parameters);
  return *this;
}

EventBuilder::ParameterList& EventBuilder::Parameters() {
  if (!_parameters) _parameters = TakeList();
  return *_parameters;
}

}  // namespace Game::SDK
