/*
 * Picks the remote value meant for the campaign that brought the player. Init registers the
 * component and clears the per-run state, OnConversionDataSuccess stores the attribution data
 * there, and GetDataByConversion matches the entries of a remote value against it. Until that data
 * has arrived, every lookup answers null.
 */
#include "ads_analytics/remote_config/THRemoteConfig.h"

#include "ads_analytics/ServiceCall.h"
#include "ads_analytics/remote_config/THConversionConfig.h"
#include "engine/core/Strings.h"
#include "platform/services/Analytics.h"
#include "platform/services/RemoteConfig.h"

namespace Game::SDK {
namespace {

constexpr const char* TARGETED_PREFIX = "th__";

struct Targeting {
  Handle<THRemoteConfig> instance;
  ConversionMap conversionData;
};

std::string CampaignIdOr(const char* fallback) {
  const ConversionMap& data = THRemoteConfig::ConversionData();
  const auto found = data.find(THConversionConfig::CAMPAIGN_ID);
  return found == data.end() ? fallback : found->second;
}

}  // namespace

THRemoteConfig* THRemoteConfig::Instance() { return PerRun<Targeting>().instance.Get(); }

const ConversionMap& THRemoteConfig::ConversionData() { return PerRun<Targeting>().conversionData; }

bool THRemoteConfig::IsConversionDataGet() { return !ConversionData().empty(); }

void THRemoteConfig::Init() {
  // The whole record is replaced, which is what empties conversionData as well as setting the
  // instance.
  PerRun<Targeting>() = {.instance = this};
  Install(*this, WhileAlive());
}

void THRemoteConfig::OnConversionDataSuccess(const ConversionMap& conversionData) {
  if (conversionData.empty() || IsConversionDataGet()) return;
  // Stored before the log line, because CampaignIdOr reads the stored data and not the argument.
  PerRun<Targeting>().conversionData = conversionData;
  Log::Info("SET CONVERSION DATA TH {}", CampaignIdOr("noid"));
  SetUserProperties(conversionData);
}

void THRemoteConfig::SetUserProperties(const ConversionMap& conversionData) const {
  CallService<Platform::Analytics>([&](auto& analytics) {
    for (const std::string& field : _conversionFields) {
      const auto found = conversionData.find(field);
      // A field that the data lacks sets no property.
      if (found != conversionData.end()) analytics.SetUserProperty(field, found->second);
    }
  });
}

nlohmann::json THRemoteConfig::GetDataByConversion(const std::string& key) {
  const auto* remote = FindPerRun<Platform::RemoteConfig>();
  if (!remote || !IsConversionDataGet()) return nullptr;
  // The key "speed" is read from "th__speed".
  const std::string text = remote->GetValue(TARGETED_PREFIX + key);
  if (text.empty()) return nullptr;

  // The first matching entry wins, so the order of the list matters: a narrow entry has to stand
  // before one whose fields are all empty, which would match everything.
  for (const THConversionConfig& entry : THConversionConfig::ParseList(text)) {
    const bool matches = entry.IsMatching(ConversionData());
    Log::Info("Check matching {0} {1} {2}", entry.campaign_id, CampaignIdOr(""), Strings::FromBool(matches));
    if (matches) return entry.value;
  }
  return nullptr;
}

}  // namespace Game::SDK
