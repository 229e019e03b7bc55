/*
 * Links the game to the attribution service: starts it, receives the install's conversion data,
 * and sends events and ad revenue. The conversion data is stored as its JSON text, and OnStart
 * reads it back, so that conversionData can be filled before the service answers. Both senders
 * build their values in one shared map, which EmptyEventValues clears and SetEventValue fills.
 * Each must therefore empty the map first and hand it over before another sender starts.
 */
#include "ads_analytics/attribution/AppsflyerManager.h"

#include "ads_analytics/ServiceCall.h"
#include "engine/core/Spares.h"
#include "engine/core/Strings.h"
#include "engine/storage/Settings.h"
#include "platform/services/JsonObject.h"

namespace Game::SDK {
namespace {

using Platform::Attribution;

struct Scratch {
  Attribution::Values s_eventValues;
  // The nodes of the values taken out, which keep their texts' room for the next ones.
  Spares<Attribution::Values::node_type> spareNodes;
};

// Takes the nodes out one by one, because clear() would free them together with their texts.
Attribution::Values& EmptyEventValues() {
  Scratch& scratch = PerRun<Scratch>();
  Attribution::Values& values = scratch.s_eventValues;
  while (!values.empty()) scratch.spareNodes.GiveBack(values.extract(values.begin()));
  return values;
}

// A repeated key overwrites: the pairs a=1 and a=2 leave a single entry, a=2.
void SetEventValue(const std::string& key, const std::string& value) {
  Scratch& scratch = PerRun<Scratch>();
  Attribution::Values& values = scratch.s_eventValues;
  if (const auto entry = values.find(key); entry != values.end()) {
    entry->second = value;
    return;
  }
  Attribution::Values::node_type node = scratch.spareNodes.Take();
  // With no spare left, the node handle is empty, and calling key() or mapped() on it would be
  // undefined, so the map allocates a new entry.
  if (node.empty()) {
    values.emplace(key, value);
    return;
  }
  // A key can be changed only while its node is outside the map. Inserting comes last, so that the
  // entry is sorted under its new key.
  node.key() = key;
  node.mapped() = value;
  values.insert(std::move(node));
}

void SetEventValueUnlessEmpty(const char* key, const std::string& value) {
  if (!value.empty()) SetEventValue(key, value);
}

ConversionMap ToConversionMap(const std::string& json) {
  const nlohmann::json object = Attribution::ParseConversionData(json);
  ConversionMap data;
  for (const auto& [key, value] : object.items()) data[key] = Platform::PlainText(value);
  return data;
}

void WriteServiceLog(const std::string& subject, const std::string& text) {
  CallService<Attribution>([&](Attribution& service) { service.WriteLog(subject, text); });
}

}  // namespace

void AppsflyerManager::OnStart() {
  PersistentSingleton::OnStart();
  conversionData = ToConversionMap(Settings::GetString(CONVERSION_DATA_KEY));
}

void AppsflyerManager::Init(bool debugMode, const Config& config) {
  if (_isInitialized) return;
  const std::string appId = config.ids.GetID(EIDType::APPSFLYER_APP_ID).GetValue();
  // A start that fails stays unmarked, so that the next call tries again; its listeners go then.
  const CancellationToken listening = _listening.Renew();
  const bool started = CallService<Attribution>([&](Attribution& service) {
    if (debugMode) EnableDebugOutput(service, listening);
    // The listeners are in place before Init and Start, so that nothing reported during those
    // calls is missed.
    service.onConversionData.Subscribe(listening, this, &AppsflyerManager::onConversionDataSuccess);
    service.onConversionDataFailed.Subscribe(listening, this, &AppsflyerManager::onConversionDataFail);
    service.Init(config.ids.GetID(EIDType::APPSFLYER_DEV_KEY).GetValue(), appId);
    service.Start();
  });
  if (!started) return;
  Log::Info("{0} INIT APPSFLYER {1}  appleid:{2}", GetObject().Name(), Strings::FromBool(debugMode), appId);
  _config = config;
  _isInitialized = true;
}

void AppsflyerManager::EnableDebugOutput(Attribution& service, CancellationToken listening) {
  service.SetDebug(true);
  service.onStartResponse.Subscribe(listening, [this](int status) {
    Log::Info("{0} AppsFlyerOnRequestResponse status code {1}", GetObject().Name(), status);
  });
  service.onEventResponse.Subscribe(listening, [this](int status) {
    Log::Info("{0} OnRequestResponse status code {1}", GetObject().Name(), status);
  });
}

void AppsflyerManager::LogAdRevenue(const Modules::AdTracker::ImpressionData& impression) {
  // The platform travels as the number of its enumerator, so renumbering that enum would change
  // what is reported.
  const Platform::AdRevenue revenue{.monetizationNetwork = impression.adNetwork,
                                    .mediationNetwork = static_cast<int>(impression.platform),
                                    .currency = impression.currencyCode,
                                    .revenue = impression.revenue};
  // A reference to the shared map, so the values set below appear in it without being passed
  // along.
  const Attribution::Values& values = EmptyEventValues();
  SetEventValueUnlessEmpty("ad_unit", impression.adUnit);
  SetEventValueUnlessEmpty("ad_type", impression.adFormat);
  SetEventValueUnlessEmpty("placement", impression.placement);
  CallService<Attribution>([&](Attribution& service) { service.LogAdRevenue(revenue, values); });
  // Arguments are evaluated even when logging is off; the check saves building the impression's
  // text.
  if (Log::IsEnabled()) Log::Info("{} LOGADREVENUE {}", GetObject().Name(), impression.ToString());
}

void AppsflyerManager::SendEvent(const std::string& eventName,
                                 const std::vector<std::pair<std::string, std::string>>& pairs) {
  Log::Info("{} SEND EVENT {}", GetObject().Name(), eventName);
  const Attribution::Values& values = EmptyEventValues();
  for (const auto& [key, value] : pairs) {
    if (value.empty()) continue;
    SetEventValue(key, value);
    Log::Info("{} param===> {}-{}", GetObject().Name(), key, value);
  }
  CallService<Attribution>([&](Attribution& service) { service.SendEvent(eventName, values); });
  // The next sender empties the map anyway; doing it here already returns this event's nodes to
  // the spares.
  EmptyEventValues();
}

void AppsflyerManager::onConversionDataSuccess(const std::string& json) {
  WriteServiceLog("onConversionDataSuccess", json);
  // Parsing comes first, so if it throws, both the field and the stored text keep the earlier
  // data.
  ConversionMap received = ToConversionMap(json);
  // Listeners run before the field is replaced: they should read the map they are given, as
  // conversionData still holds the earlier data.
  onConversionDataReceived.Emit(received);
  conversionData = std::move(received);
  Settings::SetString(CONVERSION_DATA_KEY, json);
}

void AppsflyerManager::onConversionDataFail(const std::string& error) {
  WriteServiceLog("onConversionDataFail", error);
}

// Only writes to the service's log; conversionData and its signal are left alone.
void AppsflyerManager::onAppOpenAttribution(const std::string& data) {
  WriteServiceLog("onAppOpenAttribution: This method was replaced by UDL. This is a fake call.", data);
}

void AppsflyerManager::onAppOpenAttributionFailure(const std::string& error) {
  WriteServiceLog("onAppOpenAttributionFailure: This method was replaced by UDL. This is a fake call.",
                  error);
}

}  // namespace Game::SDK
