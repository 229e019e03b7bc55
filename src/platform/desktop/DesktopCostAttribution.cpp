#include "platform/desktop/DesktopForm.h"
#include "platform/desktop/ReportFile.h"
#include "platform/services/CostAttribution.h"

namespace Platform {
namespace {

// The referrer is the first line of install_referrer.txt; an install that no advertisement brought has none.
class DesktopCostAttribution : public DesktopForm<CostAttribution> {
 public:
  void StartTracking() override {
    if (!std::exchange(_started, true)) ReportReferrer().Forget();
  }

 private:
  Task<> ReportReferrer() {
    if (!co_await Answer()) co_return;
    const std::string text = ReadServiceFile("install_referrer.txt").value_or("");
    _reports.Write("tracking_started", {{"install_referrer", text.substr(0, text.find_first_of("\r\n"))}});
  }

  bool _started = false;
  ReportFile _reports{"cost_attribution.jsonl"};
};

}  // namespace

void InstallDesktopCostAttribution() {
  ProvidePerRun<CostAttribution>(std::make_unique<DesktopCostAttribution>());
}

}  // namespace Platform
