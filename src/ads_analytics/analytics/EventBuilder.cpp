#include "ads_analytics/analytics/EventBuilder.h"

#include "ads_analytics/ServiceCall.h"
#include "ads_analytics/analytics/FirebaseAnalysticManager.h"
#include "engine/core/PerRun.h"
#include "engine/core/Spares.h"

namespace Game::SDK {
namespace {

constexpr std::size_t USUAL_PARAMETER_COUNT = 10;

// What sent events leave for the next ones: the newest list, taken again once no builder holds it, and the
// texts of its keys and values, which keep their room. A value may be a number in one event and a text in the
// next, so the texts are kept apart from the parameters, which would lose them.
struct Leftovers {
  std::shared_ptr<EventBuilder::ParameterList> list;
  Spares<std::string> texts;

  void Keep(EventBuilder::ParameterList& parameters) {
    for (Platform::AnalyticsParameter& parameter : parameters) {
      texts.GiveBack(std::move(parameter.key));
      if (auto* text = std::get_if<std::string>(&parameter.value)) texts.GiveBack(std::move(*text));
    }
    parameters.clear();
  }

  std::string Text(const std::string& value) {
    std::string text = texts.Take();
    text = value;
    return text;
  }
};

std::shared_ptr<EventBuilder::ParameterList> TakeList() {
  Leftovers& leftovers = PerRun<Leftovers>();
  if (leftovers.list && leftovers.list.use_count() == 1) {
    // A builder that was never pushed may have left parameters in it.
    leftovers.Keep(*leftovers.list);
  } else {
    leftovers.list = std::make_shared<EventBuilder::ParameterList>();
    leftovers.list->reserve(USUAL_PARAMETER_COUNT);
  }
  return leftovers.list;
}

template <class Value>
Platform::AnalyticsParameter MakeParameter(const std::string& key, const Value& value) {
  Leftovers& leftovers = PerRun<Leftovers>();
  if constexpr (std::is_same_v<Value, std::string>) {
    return {leftovers.Text(key), leftovers.Text(value)};
  } else {
    return {leftovers.Text(key), value};
  }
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
  PerRun<Leftovers>().Keep(parameters);
  return *this;
}

EventBuilder::ParameterList& EventBuilder::Parameters() {
  if (!_parameters) _parameters = TakeList();
  return *_parameters;
}

}  // namespace Game::SDK
