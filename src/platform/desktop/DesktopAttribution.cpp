#include "platform/desktop/DesktopForm.h"
#include "platform/desktop/ReportFile.h"
#include "platform/services/Attribution.h"
#include "platform/services/JsonObject.h"

namespace Platform {
namespace {

constexpr int STATUS_OK = 200;
constexpr int STATUS_UNAVAILABLE = 503;

// Conversion data comes from conversion_data.json. The key is not even kept: nothing here needs it.
class DesktopAttribution : public DesktopForm<Attribution> {
 public:
  void SetDebug(bool debug) override { _debug = debug; }
  void Init(const std::string&, const std::string& appId) override { _appId = appId; }
  void Start() override { ReportLaunch().Forget(); }

  void LogAdRevenue(const AdRevenue& revenue, const Values& values) override {
    Report("ad_revenue", values,
           {{"monetization_network", revenue.monetizationNetwork},
            {"mediation_network", revenue.mediationNetwork},
            {"currency", revenue.currency},
            {"revenue", revenue.revenue}});
  }

  void SendEvent(const std::string& name, const Values& values) override { Report(name, values, {}); }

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

  void Report(const std::string& event, const Values& values, std::vector<AnalyticsParameter> parameters) {
    for (const auto& [key, value] : values) parameters.push_back({key, value});
    Deliver(event, std::move(parameters)).Forget();
  }

  // Whether it works is known only once it answers: a hanging service may be working again by then.
  Task<> Deliver(std::string event, std::vector<AnalyticsParameter> parameters) {
    const bool working = co_await Answer();
    if (working) _reports.Write(event, parameters);
    onEventResponse.Emit(working ? STATUS_OK : STATUS_UNAVAILABLE);
  }

  bool _debug = false;
  std::string _appId;
  ReportFile _reports{"attribution.jsonl"};
};

}  // namespace

void InstallDesktopAttribution() { ProvidePerRun<Attribution>(std::make_unique<DesktopAttribution>()); }

}  // namespace Platform
