#include "ads_analytics/attribution/AppsflyerManager.h"

#include "ads_analytics/ServiceCall.h"
#include "engine/core/Strings.h"
#include "engine/storage/Settings.h"
#include "platform/services/JsonObject.h"

namespace Game::SDK {
namespace {

using Platform::Attribution;

struct Scratch {
  Attribution::Values s_eventValues;
};

Attribution::Values& EmptyEventValues() { return PerRun<Scratch>().s_eventValues = {}; }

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
  if (std::exchange(_isInitialized, true)) return;
  _config = config;
  const std::string appId = _config.ids.GetID(EIDType::APPSFLYER_APP_ID).GetValue();
  CallService<Attribution>([&](Attribution& service) {
    if (debugMode) EnableDebugOutput(service);
    service.onConversionData.Subscribe(WhileAlive(), this, &AppsflyerManager::onConversionDataSuccess);
    service.onConversionDataFailed.Subscribe(WhileAlive(), this, &AppsflyerManager::onConversionDataFail);
    service.Init(_config.ids.GetID(EIDType::APPSFLYER_DEV_KEY).GetValue(), appId);
    service.Start();
  });
  Log::Info("{0} INIT APPSFLYER {1}  appleid:{2}", GetObject().Name(), Strings::FromBool(debugMode), appId);
}

void AppsflyerManager::EnableDebugOutput(Attribution& service) {
  service.SetDebug(true);
  service.onStartResponse.Subscribe(WhileAlive(), [this](int status) {
    Log::Info("{0} AppsFlyerOnRequestResponse status code {1}", GetObject().Name(), status);
  });
  service.onEventResponse.Subscribe(WhileAlive(), [this](int status) {
    Log::Info("{0} OnRequestResponse status code {1}", GetObject().Name(), status);
  });
}

void AppsflyerManager::LogAdRevenue(const Modules::AdTracker::ImpressionData& impression) {
  const Platform::AdRevenue revenue{.monetizationNetwork = impression.adNetwork,
                                    .mediationNetwork = static_cast<int>(impression.platform),
                                    .currency = impression.currencyCode,
                                    .revenue = impression.revenue};
  Attribution::Values& values = EmptyEventValues();
  values = {
      {"ad_unit", impression.adUnit}, {"ad_type", impression.adFormat}, {"placement", impression.placement}};
  std::erase_if(values, [](const auto& entry) { return entry.second.empty(); });
  CallService<Attribution>([&](Attribution& service) { service.LogAdRevenue(revenue, values); });
  Log::Info("{} LOGADREVENUE {}", GetObject().Name(), impression.ToString());
}

void AppsflyerManager::SendEvent(const std::string& eventName,
                                 const std::vector<std::pair<std::string, std::string>>& pairs) {
  Log::Info("{} SEND EVENT {}", GetObject().Name(), eventName);
  Attribution::Values& values = EmptyEventValues();
  for (const auto& [key, value] : pairs) {
    if (value.empty()) continue;
    values[key] = value;
    Log::Info("{} param===> {}-{}", GetObject().Name(), key, value);
  }
  CallService<Attribution>([&](Attribution& service) { service.SendEvent(eventName, values); });
  values.clear();
}

void AppsflyerManager::onConversionDataSuccess(const std::string& json) {
  WriteServiceLog("onConversionDataSuccess", json);
  ConversionMap received = ToConversionMap(json);
  onConversionDataReceived.Emit(received);
  conversionData = std::move(received);
  Settings::SetString(CONVERSION_DATA_KEY, json);
}

void AppsflyerManager::onConversionDataFail(const std::string& error) {
  WriteServiceLog("onConversionDataFail", error);
}

void AppsflyerManager::onAppOpenAttribution(const std::string& data) {
  WriteServiceLog("onAppOpenAttribution: This method was replaced by UDL. This is a fake call.", data);
}

void AppsflyerManager::onAppOpenAttributionFailure(const std::string& error) {
  WriteServiceLog("onAppOpenAttributionFailure: This method was replaced by UDL. This is a fake call.",
                  error);
}

}  // namespace Game::SDK
