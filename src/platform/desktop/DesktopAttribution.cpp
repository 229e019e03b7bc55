#include <algorithm>
#include <array>

#include "engine/core/Spares.h"
#include "platform/desktop/DesktopForm.h"
#include "platform/desktop/ReportFile.h"
#include "platform/desktop/ReportLine.h"
#include "platform/services/Attribution.h"
#include "platform/services/JsonObject.h"

namespace Platform {
namespace {

constexpr int STATUS_OK = 200;
constexpr int STATUS_UNAVAILABLE = 503;

constexpr std::string_view MONETIZATION_NETWORK = "monetization_network";
constexpr std::string_view MEDIATION_NETWORK = "mediation_network";
constexpr std::string_view CURRENCY = "currency";
constexpr std::string_view REVENUE = "revenue";
// A revenue's own fields come before its other values.
constexpr std::array REVENUE_FIELDS{MONETIZATION_NETWORK, MEDIATION_NETWORK, CURRENCY, REVENUE};

// A value of the field's name takes its place, as a JSON object takes the last value of a repeated key.
template <class Field>
void AddField(ReportLine& line, std::string_view key, const Field& field, const Attribution::Values& values) {
  const auto given = std::ranges::find_if(values, [&](const auto& entry) { return entry.first == key; });
  if (given == values.end()) {
    line.Add(key, field);
  } else {
    line.Add(key, given->second);
  }
}

// Conversion data comes from conversion_data.json. The key is not even kept: nothing here needs it.
class DesktopAttribution : public DesktopForm<Attribution> {
 public:
  void SetDebug(bool debug) override { _debug = debug; }
  void Init(const std::string&, const std::string& appId) override { _appId = appId; }
  void Start() override { ReportLaunch().Forget(); }

  void LogAdRevenue(const AdRevenue& revenue, const Values& values) override {
    std::string text = _spareTexts.Take();
    ReportLine line(text, "ad_revenue");
    AddField(line, MONETIZATION_NETWORK, revenue.monetizationNetwork, values);
    AddField(line, MEDIATION_NETWORK, revenue.mediationNetwork, values);
    AddField(line, CURRENCY, revenue.currency, values);
    AddField(line, REVENUE, revenue.revenue, values);
    for (const auto& [key, value] : values) {
      if (std::ranges::find(REVENUE_FIELDS, key) == REVENUE_FIELDS.end()) line.Add(key, value);
    }
    line.End();
    Deliver(std::move(text)).Forget();
  }

  void SendEvent(const std::string& name, const Values& values) override {
    std::string text = _spareTexts.Take();
    ReportLine line(text, name);
    for (const auto& [key, value] : values) line.Add(key, value);
    line.End();
    Deliver(std::move(text)).Forget();
  }

  void WriteLog(const std::string& subject, const std::string& text) override {
    if (_debug) Log::Info("Attribution: {} {}", subject, text);
  }

 private:
  Task<> ReportLaunch() {
    const bool working = co_await Answer();
    if (working) _reports.Write("launch", {{"app_id", _appId}});
    onStartResponse.Emit(working ? STATUS_OK : STATUS_UNAVAILABLE);
    working ? DeliverConversionData() : onConversionDataFailed.Emit("The service is out of order.");
  }

  void DeliverConversionData() {
    const auto text = ReadServiceFile("conversion_data.json");
    if (!text) return onConversionDataFailed.Emit("There is no conversion data.");
    if (ParseJsonObject(*text)) return onConversionData.Emit(*text);
    const std::string reason = "The conversion data is no JSON object.";
    Log::Alert("{}", reason);
    onConversionDataFailed.Emit(reason);
  }

  // Whether it works is known only once it answers: a hanging service may be working again by then.
  Task<> Deliver(std::string line) {
    const bool working = co_await Answer();
    if (working) _reports.WriteLine(line);
    _spareTexts.GiveBack(std::move(line));
    onEventResponse.Emit(working ? STATUS_OK : STATUS_UNAVAILABLE);
  }

  bool _debug = false;
  std::string _appId;
  ReportFile _reports{"attribution.jsonl"};
  // A line waits for the service's answer in a text that is then kept for a later one, so that once a few
  // reports have gone, a report needs no memory.
  Spares<std::string> _spareTexts;
};

}  // namespace

void InstallDesktopAttribution() { ProvidePerRun<Attribution>(std::make_unique<DesktopAttribution>()); }

}  // namespace Platform
