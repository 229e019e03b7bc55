/*
 * Checks when the attribution and social services start, what they report and what reaches the
 * log. StartAttribution passes a key and an app id to the manager and then runs a few frames,
 * because the services answer later than the call. Most tests call it more than once or change the
 * service in between, to see what a repeated or failed start leaves behind.
 */
#include "ads_analytics/attribution/AppsflyerManager.h"
#include "ads_analytics/attribution/FacebookManager.h"
#include "platform/ServicesTest.h"
#include "platform/services/ServiceError.h"
#include "support/Reports.h"

namespace Game::SDK {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fails to start while `failing`; once started, it delivers conversion data on the next frame.
struct FlakyAttribution : Platform::Attribution {
  void SetDebug(bool) override {}
  void Init(const std::string&, const std::string&) override {
    if (failing) throw Platform::ServiceError("The service is out of order.");
  }
  void Start() override { Deliver().Forget(); }
  void LogAdRevenue(const Platform::AdRevenue&, const Values&) override {}
  void SendEvent(const std::string&, const Values&) override {}
  void WriteLog(const std::string&, const std::string&) override {}

  Task<> Deliver() {
    co_await NextFrame();
    onConversionData.Emit(R"({"campaign": "spring"})");
  }

  // Starts out true so that the first Init throws; the test clears it before trying again.
  bool failing = true;
};

class AttributionTest : public ServicesTest {
 protected:
  static AppsflyerManager& Manager() { return AppsflyerManager::Instance(); }

  // The three frames give the service time to answer before a test looks at reports and log.
  void StartAttribution(bool debugMode = true) {
    Config config;
    config.ids.SetID(EIDType::APPSFLYER_DEV_KEY, {"secret-key"});
    config.ids.SetID(EIDType::APPSFLYER_APP_ID, {"app"});
    Manager().Init(debugMode, config);
    RunFrames(3);
  }
};

// The second start adds neither a launch nor an INIT line. The app id may be read in the log, the
// key may not.
TEST_F(AttributionTest, ItStartsOnceAndKeepsItsKeyOutOfTheLog) {
  StartAttribution();
  StartAttribution();
  EXPECT_THAT(Reports("attribution"), ElementsAre(R"(launch app_id="app")"));
  EXPECT_EQ(Logged("INIT APPSFLYER True  appleid:app"), 1);
  EXPECT_EQ(Logged("AppsFlyerOnRequestResponse status code 200"), 1);
  EXPECT_EQ(Logged("secret-key"), 0);
}

// The INIT line is written in either mode. Status codes and the lines with "Attribution: " stay
// out, even after a revenue report.
TEST_F(AttributionTest, OnlyDebugModeLogsTheServicesResponses) {
  StartAttribution(false);
  Manager().LogAdRevenue({.adNetwork = "net"});
  RunFrames(3);
  EXPECT_EQ(Logged("INIT APPSFLYER False  appleid:app"), 1);
  EXPECT_EQ(Logged("status code"), 0);
  EXPECT_EQ(Logged("Attribution: "), 0);
}

// An Init that throws inside the service doesn't count as a start, so the second call goes through
// all of it again. The third finds the manager started and does nothing, which keeps the INIT line
// at one.
TEST_F(AttributionTest, AFailedStartIsTriedAgainByTheNextCall) {
  auto& service = ProvidePerRun<Platform::Attribution>(std::make_unique<FlakyAttribution>());
  int heard = 0;
  Manager().onConversionDataReceived.Subscribe({}, [&](const ConversionMap&) { ++heard; });
  StartAttribution();
  EXPECT_EQ(Logged("out of order"), 1);
  EXPECT_EQ(Logged("INIT APPSFLYER"), 0);

  service.failing = false;
  StartAttribution();
  StartAttribution();
  EXPECT_EQ(Logged("INIT APPSFLYER"), 1);
  // If the failed attempt had left its subscription behind, the single delivery would be heard
  // twice.
  EXPECT_EQ(heard, 1) << "The failed start's listeners are gone.";
}

// Conversion values are turned into texts: the number 7 becomes "7" and null an empty text. The
// map outlives a relaunch, and a delivery that fails is logged without clearing it.
TEST_F(AttributionTest, ConversionDataOutlastsTheRunAndAFailedDelivery) {
  const ConversionMap expected{{"campaign", "spring"}, {"campaign_id", "7"}, {"adgroup_id", ""}};
  _dataDir.Write("services/conversion_data.json",
                 R"({"campaign": "spring", "campaign_id": 7, "adgroup_id": null})");
  std::vector<ConversionMap> heard;
  Manager().onConversionDataReceived.Subscribe({}, [&](const ConversionMap& data) { heard.push_back(data); });
  StartAttribution();
  EXPECT_THAT(heard, ElementsAre(expected));
  EXPECT_EQ(Manager().conversionData, expected);

  Relaunch();
  // Checked before the new run starts the service, so the data can only come from what the last
  // run kept.
  EXPECT_EQ(Manager().conversionData, expected);
  Platform::SetOutage<Platform::Attribution>(Platform::Outage::Failing);
  StartAttribution();
  EXPECT_EQ(Logged("onConversionDataFail"), 1);
  EXPECT_EQ(Manager().conversionData, expected);
}

// The manager isn't started here, and both calls are reported all the same. The unset adUnit and
// the empty event value are missing from the texts. Custom goes out as the number 13, and the
// placement is the network's "theirs", where the analytics events send "ours".
TEST_F(AttributionTest, EmptyValuesAreLeftOutOfReports) {
  Manager().LogAdRevenue({.revenue = 0.5,
                          .platform = Modules::AdTracker::MediationNetwork::Custom,
                          .currencyCode = "USD",
                          .adNetwork = "net",
                          .adFormat = "BANNER",
                          .placement = "theirs",
                          .place = "ours"});
  Manager().SendEvent("custom", {{"empty", ""}, {"kept", "1"}});
  RunFrames();
  EXPECT_THAT(Reports("attribution"),
              ElementsAre(R"(ad_revenue monetization_network="net" mediation_network=13 currency="USD" )"
                          R"(revenue=0.5 ad_type="BANNER" placement="theirs")",
                          R"(custom kept="1")"));
}

// With an empty id nothing is reported. That call doesn't use up the start either, as the next
// one, with an id, activates the app.
TEST_F(AttributionTest, TheSocialNetworkNeedsAnIdAndItsTokenIsNeverLogged) {
  auto& social = FacebookManager::Instance();
  social.Init("", "secret-token");
  RunFrames(3);
  EXPECT_THAT(Reports("social"), IsEmpty());

  social.Init("app", "secret-token");
  RunFrames(3);
  social.Test();
  EXPECT_THAT(Reports("social"), ElementsAre(R"(activate_app app_id="app" locale="en_US")"));
  EXPECT_EQ(Logged("isInit:True id:app"), 1);
  EXPECT_EQ(Logged("secret-token"), 0);
}

}  // namespace
}  // namespace Game::SDK
