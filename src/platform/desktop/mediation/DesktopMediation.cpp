/*
 * Puts one banner service and three full-screen ones behind the Mediation interface, each with a
 * supply of its own. Initialize starts a task that waits for an answer, reads the planned
 * failures, hands them to the supplies and only then emits onInitialized.
 */
#include <nlohmann/json.hpp>

#include "platform/desktop/DesktopForm.h"
#include "platform/desktop/mediation/DesktopBannerAds.h"
#include "platform/desktop/mediation/DesktopFullScreenAds.h"
#include "platform/desktop/mediation/TestAd.h"
#include "platform/services/JsonObject.h"

namespace Platform {
namespace {

constexpr std::string_view SETTINGS_FILE = "mediation.json";

// Shows test advertisements. {"failLoads": 3, "failShows": 1} in its file makes the first three loads and the
// first show of each kind fail.
class DesktopMediation : public DesktopForm<Mediation> {
 public:
  // Neither this nor the do-not-sell choice changes what is loaded or shown; both are kept for the
  // debugger's text.
  void SetUserConsent(bool consent) override { _hasConsent = consent; }
  void SetDoNotSell(bool doNotSell) override { _doNotSell = doNotSell; }
  void SetVerboseLogging(bool verbose) override {
    for (TestAdSupply* supply : Supplies()) supply->SetVerbose(verbose);
  }

  void Initialize() override { Start().Forget(); }

  void ShowDebugger() override {
    const auto state =
        fmt::format("Started: {}\nConsent: {}\nDo not sell: {}", _isStarted, _hasConsent, _doNotSell);
    // The debugger is itself a TestAd, so while it is up a full-screen Show ends in
    // onDisplayFailed.
    TestAd::Play("Mediation debugger", state, WhileAlive()).Forget();
  }

  BannerAds& Banners() override { return _banners; }
  FullScreenAds& Interstitials() override { return _interstitials; }
  FullScreenAds& Rewarded() override { return _rewarded; }
  FullScreenAds& AppOpen() override { return _appOpen; }

 private:
  Task<> Start() {
    if (!co_await Answer()) co_return;
    const TestAdSupply::Failures failures = ReadFailures();
    // Done before onInitialized, so that loads started by a listener already meet the counts. Each
    // supply gets its own copy: a failLoads of 3 means three failed loads in each of the four, not
    // three in all.
    for (TestAdSupply* supply : Supplies()) supply->SetFailures(failures);
    _isStarted = true;
    onInitialized.Emit();
  }

  static TestAdSupply::Failures ReadFailures() {
    const auto parse = [](const std::string& text) -> TestAdSupply::Failures {
      const auto json = ParseJsonOrThrow(text);
      // A key left out counts as 0, so {"failShows": 1} plans no failed loads.
      return {.loads = json.value("failLoads", 0), .shows = json.value("failShows", 0)};
    };
    return ReadServiceJson(SETTINGS_FILE, parse).value_or(TestAdSupply::Failures{});
  }

  std::array<TestAdSupply*, 4> Supplies() {
    return {&_banners.supply, &_interstitials.supply, &_rewarded.supply, &_appOpen.supply};
  }

  DesktopBannerAds _banners;
  DesktopFullScreenAds _interstitials{{.format = "INTER", .headline = "Interstitial", .revenue = 0.005}};
  DesktopFullScreenAds _rewarded{
      {.format = "REWARDED", .headline = "Rewarded", .revenue = 0.01, .isRewarded = true}};
  DesktopFullScreenAds _appOpen{{.format = "APPOPEN", .headline = "Welcome back", .revenue = 0.002}};
  bool _isStarted = false;
  bool _hasConsent = false;
  bool _doNotSell = false;
};

}  // namespace

void InstallDesktopMediation() { ProvidePerRun<Mediation>(std::make_unique<DesktopMediation>()); }

}  // namespace Platform
