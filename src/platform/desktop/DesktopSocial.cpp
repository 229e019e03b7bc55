/*
 * Stands in for the social service by writing app activations to a report file. Init must have
 * been answered before ActivateApp has an effect.
 */
#include "platform/desktop/DesktopForm.h"
#include "platform/desktop/ReportFile.h"
#include "platform/services/Social.h"

namespace Platform {
namespace {

// The client token is not even kept: nothing here needs it.
class DesktopSocial : public DesktopForm<Social> {
 public:
  Task<> Init(Options options) override {
    _appId = options.appId;
    _locale = options.locale;
    _initialized = co_await Answer();
  }

  bool IsInitialized() const override { return _initialized; }
  std::string AppId() const override { return _appId; }

  void ActivateApp() override {
    // Both are asked because an outage may begin after Init has succeeded. In either case the
    // activation is dropped without an error.
    if (_initialized && IsWorking())
      _reports.Write("activate_app", {{"app_id", _appId}, {"locale", _locale}});
  }

 private:
  std::string _appId;
  std::string _locale;
  bool _initialized = false;
  ReportFile _reports{"social.jsonl"};
};

}  // namespace

void InstallDesktopSocial() { ProvidePerRun<Social>(std::make_unique<DesktopSocial>()); }

}  // namespace Platform
