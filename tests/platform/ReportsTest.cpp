/*
 * Drives the services that write reports and reads back the files they leave under services/, one
 * JSON line to an event. The tests cover the lines themselves, the size limit and disk errors of
 * ReportFile, and what becomes of a report when its service is failing or hanging. Outages are
 * switched with SetOutage, and RunFrames lets the answers that come later arrive. The last test
 * searches the log and the files for keys and tokens.
 */
#include <filesystem>

#include "platform/ServicesTest.h"
#include "platform/desktop/ReportFile.h"
#include "platform/services/Attribution.h"
#include "platform/services/CostAttribution.h"
#include "platform/services/PushMessaging.h"
#include "platform/services/Social.h"
#include "support/DiskTrouble.h"
#include "support/Reports.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using ReportsTest = ServicesTest;

TEST_F(ReportsTest, AnalyticsKeepsTheOrderAndKindsOfParameters) {
  Analytics& analytics = PerRun<Analytics>();
  // Collection is still off here, so the event is dropped and not kept for later; it is missing
  // from the file below.
  analytics.LogEvent("too_early", {});
  analytics.SetCollectionEnabled(true);
  analytics.LogEvent("level_end", {{"z", "1\n"}, {"a", 2}, {"m", 0.5}});
  analytics.LogEvent("bare", {});
  // A repeated name keeps its first place and takes its last value, so "a" comes out as "last"
  // ahead of "b".
  analytics.LogEvent("repeated", {{"a", 1}, {"b", 2}, {"a", "last"}});
  EXPECT_EQ(_dataDir.Read("services/analytics.jsonl"),
            R"({"event":"level_end","params":{"z":"1\n","a":2,"m":0.5}})"
            "\n"
            R"({"event":"bare","params":{}})"
            "\n"
            R"({"event":"repeated","params":{"a":"last","b":2}})"
            "\n");
}

TEST_F(ReportsTest, AFileIsCappedAndSurvivesAFullDisk) {
  ReportFile file("big.jsonl");
  // Each line is a little longer than a quarter of the limit, so at most three fit into one file
  // and ten lines force it to be set aside several times.
  for (int line = 0; line < 10; ++line)
    file.Write("big", {{"text", std::string(ReportFile::MAX_BYTES / 4, 'x')}});
  {
    const FullDisk trouble;
    // Two writes fail in a row, but the warning is given once for the whole spell of trouble.
    file.Write("lost");
    file.Write("lost");
  }
  // A write that succeeds ends the spell, so the next failure is logged again and the count goes
  // to 2.
  file.Write("last");
  EXPECT_EQ(Logged("Reports are being dropped"), 1);
  {
    const FullDisk trouble;
    file.Write("lost");
  }
  EXPECT_EQ(Logged("Reports are being dropped"), 2);
  EXPECT_LE(_dataDir.Read("services/big.jsonl").size(), ReportFile::MAX_BYTES);
  EXPECT_LE(_dataDir.Read("services/big.jsonl.old").size(), ReportFile::MAX_BYTES);
  // The line before "last" ends whole and nothing follows it, so the failed writes left no piece
  // of a line behind.
  EXPECT_TRUE(_dataDir.Read("services/big.jsonl").ends_with("}}\n{\"event\":\"last\",\"params\":{}}\n"));
}

TEST_F(ReportsTest, AFileThatCannotMakeRoomNamesBothOfItsPlaces) {
  // A folder with something in it stands where the old file should go, and a file cannot be
  // renamed over that.
  std::filesystem::create_directories(_dataDir.PathOf("services/big.jsonl.old/in the way"));
  ReportFile file("big.jsonl");
  file.Write("big", {{"text", std::string(ReportFile::MAX_BYTES, 'x')}});
  file.Write("lost");
  EXPECT_EQ(Logged("Cannot rename " + _dataDir.PathOf("services/big.jsonl") + " to " +
                   _dataDir.PathOf("services/big.jsonl.old")),
            1);
}

TEST_F(ReportsTest, AnalyticsOutOfOrderKeepsNothing) {
  Analytics& analytics = PerRun<Analytics>();
  analytics.SetCollectionEnabled(true);
  // While the service hangs, events and properties are dropped and not queued: neither "held"
  // turns up once it is back.
  SetOutage<Analytics>(Outage::Hanging);
  analytics.LogEvent("held", {});
  analytics.SetUserProperty("held", "1");
  SetOutage<Analytics>(Outage::Failing);
  // A failing service makes LogEvent throw, whereas SetUserProperty drops its value in silence.
  EXPECT_THROW(analytics.LogEvent("failed", {}), ServiceError);
  analytics.SetUserProperty("failed", "2");
  SetOutage<Analytics>(Outage::None);
  analytics.SetUserProperty("kept", "3");
  EXPECT_THAT(Reports("analytics"), IsEmpty());
  EXPECT_THAT(Reports("user_properties"), ElementsAre(R"(user_property kept="3")"));
}

TEST_F(ReportsTest, OnlyTheFirstStartOfARunReportsTheFirstLineOfTheReferrer) {
  // The referrer ends before the "\r", so a file with Windows line ends leaves no stray character
  // in the report.
  _dataDir.Write("services/install_referrer.txt", "source=poster\r\nmore\n");
  SetOutage<CostAttribution>(Outage::Failing);
  // The first start uses up the run's one report even though it fails. The second start finds the
  // service well and still writes nothing.
  PerRun<CostAttribution>().StartTracking();
  RunFrames();
  SetOutage<CostAttribution>(Outage::None);
  PerRun<CostAttribution>().StartTracking();
  RunFrames();
  EXPECT_THAT(Reports("cost_attribution"), IsEmpty());

  // A new run may report again, and of its two starts one does.
  Relaunch();
  PerRun<CostAttribution>().StartTracking();
  PerRun<CostAttribution>().StartTracking();
  RunFrames();
  EXPECT_THAT(Reports("cost_attribution"),
              ElementsAre(R"(tracking_started install_referrer="source=poster")"));
}

TEST_F(ReportsTest, TheSocialNetworkHearsOfTheAppOnlyWhileItIsUpAndInitialized) {
  Social& social = PerRun<Social>();
  SetOutage<Social>(Outage::Failing);
  // Init ends without an exception when the service fails, so a caller has to ask IsInitialized to
  // learn how it went.
  Await(social.Init({.appId = "early"}));
  EXPECT_FALSE(social.IsInitialized());
  SetOutage<Social>(Outage::None);
  // The service is up but not initialized, so this activation is lost. The next one is lost for
  // the opposite reason, and the third is the one reported.
  social.ActivateApp();

  Await(social.Init({.appId = "app", .locale = "fr_FR"}));
  EXPECT_TRUE(social.IsInitialized());
  SetOutage<Social>(Outage::Failing);
  social.ActivateApp();
  SetOutage<Social>(Outage::None);
  social.ActivateApp();
  EXPECT_THAT(Reports("social"), ElementsAre(R"(activate_app app_id="app" locale="fr_FR")"));
}

TEST_F(ReportsTest, ConversionDataIsDeliveredOnlyWhenItIsSound) {
  std::vector<std::string> heard;
  Attribution& attribution = PerRun<Attribution>();
  attribution.onConversionData.Subscribe({}, [&](const std::string& text) { heard.push_back(text); });
  attribution.onConversionDataFailed.Subscribe({}, [&](const std::string&) { heard.push_back("failed"); });
  // The null stands for a file that is not there yet. It needs the cast because all items of a
  // braced list in a range loop must have one type.
  for (const char* text : {static_cast<const char*>(nullptr), "[1]", R"({"campaign": "spring"})"}) {
    if (text) _dataDir.Write("services/conversion_data.json", text);
    attribution.Start();
    RunFrames();
  }
  EXPECT_THAT(heard, ElementsAre("failed", "failed", R"({"campaign": "spring"})"));
  // The list [1] is valid JSON but no object, and it is logged. The missing file also counts as
  // failed, but without this line.
  EXPECT_EQ(Logged("is no JSON object"), 1);
}

TEST_F(ReportsTest, AStartOutOfOrderIsAnsweredUnavailableAndDeliversNoData) {
  std::vector<std::string> heard;
  Attribution& attribution = PerRun<Attribution>();
  attribution.onStartResponse.Subscribe({}, [&](int status) { heard.push_back(std::to_string(status)); });
  attribution.onConversionData.Subscribe({}, [&](const std::string&) { heard.push_back("data"); });
  attribution.onConversionDataFailed.Subscribe({}, [&](const std::string&) { heard.push_back("failed"); });
  // The data is sound and in place from the beginning, so the failure heard first comes from the
  // outage alone.
  _dataDir.Write("services/conversion_data.json", R"({"campaign": "spring"})");
  SetOutage<Attribution>(Outage::Failing);
  attribution.Start();
  RunFrames();
  SetOutage<Attribution>(Outage::None);
  attribution.Start();
  RunFrames();
  // Each start gives its status first and then the outcome for the data, so a listener can rely on
  // that order.
  EXPECT_THAT(heard, ElementsAre("503", "failed", "200", "data"));
}

TEST_F(ReportsTest, AnEventIsAnsweredForAsTheServiceIsOnceItAnswers) {
  std::vector<int> statuses;
  Attribution& attribution = PerRun<Attribution>();
  attribution.onEventResponse.Subscribe({}, [&](int status) { statuses.push_back(status); });
  SetOutage<Attribution>(Outage::Failing);
  attribution.SendEvent("failing", {});
  RunFrames();
  SetOutage<Attribution>(Outage::Hanging);
  attribution.SendEvent("hanging", {});
  // Three frames bring no answer while the service hangs; the event is still owed.
  RunFrames(3);
  EXPECT_THAT(statuses, ElementsAre(503));
  SetOutage<Attribution>(Outage::None);
  // The held event is now answered with 200 and written. The one answered with 503 is not tried
  // again and does not reach the file.
  RunFrames();
  EXPECT_THAT(statuses, ElementsAre(503, 200));
  EXPECT_THAT(Reports("attribution"), ElementsAre("hanging"));
}

// The lines wait for the answer in texts that are used again, so a short line after a long one must not keep
// the long one's end. A value named as a field of the revenue takes that field's value, as it always has.
TEST_F(ReportsTest, AttributionPutsTheRevenueFirstAndAValueOfItsNameInItsPlace) {
  Attribution& attribution = PerRun<Attribution>();
  // The two values replace "USD" and 0.5 where those fields stand, and "1" stays a text there. The
  // ad unit is no field of the revenue and follows at the end.
  attribution.LogAdRevenue(
      {.monetizationNetwork = "Test", .mediationNetwork = 3, .currency = "USD", .revenue = 0.5},
      {{"ad_unit", "a long unit name, longer than the next line"}, {"currency", "EUR"}, {"revenue", "1"}});
  RunFrames();
  attribution.SendEvent("short", {{"k", "v"}});
  RunFrames();
  EXPECT_EQ(_dataDir.Read("services/attribution.jsonl"),
            R"({"event":"ad_revenue","params":{"monetization_network":"Test","mediation_network":3,)"
            R"("currency":"EUR","revenue":"1","ad_unit":"a long unit name, longer than the next line"}})"
            "\n"
            R"({"event":"short","params":{"k":"v"}})"
            "\n");
}

TEST_F(ReportsTest, NoKeyOrTokenReachesTheLogOrAFile) {
  // Filled by the listener below. An empty text is found in every other, so the last check would
  // also fail if no token had arrived.
  std::string pushToken;
  _dataDir.Write("services/install_referrer.txt", "source=poster\n");
  PerRun<Attribution>().SetDebug(true);
  PerRun<Attribution>().Init("SECRET", "app");
  PerRun<Attribution>().Start();
  PerRun<Attribution>().LogAdRevenue({.currency = "USD", .revenue = 0.25}, {{"ad_type", "banner"}});
  PerRun<CostAttribution>().StartTracking();
  PerRun<PushMessaging>().onTokenReceived.Subscribe({}, [&](const std::string& token) { pushToken = token; });
  PerRun<PushMessaging>().Register();
  Await(PerRun<Social>().Init({.appId = "app", .clientToken = "SECRET"}));
  PerRun<Social>().ActivateApp();

  // Gathers the whole log and every file of the services into one text, so a report file added
  // later is searched as well.
  std::string written = testing::PrintToString(_log);
  for (const auto& file : std::filesystem::directory_iterator(_dataDir.PathOf("services"))) {
    written += _dataDir.Read("services/" + file.path().filename().string());
  }
  // First makes sure that the reports were written, since a search through empty files would prove
  // nothing.
  for (const char* report : {R"("revenue":0.25,"ad_type":"banner")", R"(:"source=poster")", "activate_app"}) {
    EXPECT_THAT(written, HasSubstr(report));
  }
  EXPECT_THAT(written, Not(AnyOf(HasSubstr("SECRET"), HasSubstr(pushToken))));
}

}  // namespace
}  // namespace Platform
