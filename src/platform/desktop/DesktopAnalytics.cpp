/*
 * Writes analytics events and user properties to two separate report files, with a switch that
 * holds back events alone.
 */
#include "platform/desktop/DesktopForm.h"
#include "platform/desktop/ReportFile.h"
#include "platform/services/Analytics.h"

namespace Platform {
namespace {

class DesktopAnalytics : public DesktopForm<Analytics> {
 public:
  void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }

  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
    // Checked before the switch, so a failing service throws even while collection is off. In the
    // other cases an event that cannot be written is dropped without an error.
    if (GetOutage<Analytics>() == Outage::Failing) throw ServiceError("Analytics is out of order.");
    if (_collecting && IsWorking()) _events.Write(name, parameters);
  }

  // Properties describe the install and may come before collection is switched on.
  void SetUserProperty(const std::string& name, const std::string& value) override {
    if (IsWorking()) _properties.Write("user_property", {{name, value}});
  }

 private:
  // Starts off, and events logged before it is switched on are not kept for later.
  bool _collecting = false;
  ReportFile _events{"analytics.jsonl"};
  ReportFile _properties{"user_properties.jsonl"};
};

}  // namespace

void InstallDesktopAnalytics() { ProvidePerRun<Analytics>(std::make_unique<DesktopAnalytics>()); }

}  // namespace Platform
