/*
 * Takes the managers around the back end through services that work, fail, hang or don't exist.
 * SetOutage changes the condition of one service while a test runs, and Await runs a manager's
 * task to its end or passes on its exception. The tests then look at the results and at the log,
 * which must show what happened without giving away a token.
 */
#include "ads_analytics/analytics/FirebaseAnalysticManager.h"
#include "ads_analytics/attribution/AppsflyerManager.h"
#include "ads_analytics/attribution/FacebookManager.h"
#include "ads_analytics/attribution/TallyhubManager.h"
#include "ads_analytics/backend/FirebaseAuthManager.h"
#include "ads_analytics/backend/FirebaseCloudMessageManager.h"
#include "ads_analytics/backend/FirebaseManager.h"
#include "ads_analytics/backend/FirestoreManager.h"
#include "ads_analytics/remote_config/FirebaseRemoteConfigManager.h"
#include "platform/ServicesTest.h"
#include "platform/services/PushMessaging.h"
#include "platform/services/ServiceError.h"

namespace Game::SDK {
namespace {

using Platform::DependencyStatus;
using Platform::Outage;
using Platform::SetOutage;

// Answers the dependency check at once with the status that the test has chosen.
struct FixedBackend : Platform::Backend {
  explicit FixedBackend(DependencyStatus status) : status(status) {}
  Task<DependencyStatus> CheckAndFixDependencies() override { co_return status; }

  DependencyStatus status;
};

class BackendTest : public ServicesTest {
 protected:
  // Subscribes before Init, so that an announcement made during the call is counted too.
  Task<> Check() {
    _announced = 0;
    FirebaseManager::onInit().Subscribe({}, [this] { ++_announced; });
    return FirebaseManager::Instance().Init();
  }

  int _announced = 0;
};

// UnavailableOther is announced just like Available, and only UnavailableUpdating holds the
// announcement back. Init runs twice in each round, and the second run must not announce again.
// The relaunch gives every status a fresh start.
TEST_F(BackendTest, OnlyAUsableBackendIsAnnouncedAndOnlyOnce) {
  for (const auto& [status, times] : {std::pair{DependencyStatus::Available, 1},
                                      {DependencyStatus::UnavailableOther, 1},
                                      {DependencyStatus::UnavailableUpdating, 0}}) {
    Relaunch();
    ProvidePerRun<Platform::Backend>(std::make_unique<FixedBackend>(status));
    Await(Check());
    Await(FirebaseManager::Instance().Init());
    EXPECT_EQ(_announced, times);
  }
}

// Init's task ends within three seconds although the service hasn't answered, so the start-up can
// go on. When the outage is lifted the pending check completes, and the announcement is made then.
TEST_F(BackendTest, ASilentBackendIsNotWaitedForAndItsLateAnswerCounts) {
  SetOutage<Platform::Backend>(Outage::Hanging);
  Await(Check(), 3s);
  EXPECT_EQ(_announced, 0);
  SetOutage<Platform::Backend>(Outage::None);
  RunFrames(2);
  EXPECT_EQ(_announced, 1);
}

TEST_F(BackendTest, TheStartUpGoesThroughWithNoServiceAtAll) {
  // Naming EngineTest picks its own Relaunch, which leaves the new run without the services.
  EngineTest::Relaunch();
  Await(Check(), 100ms);
  FirebaseRemoteConfigManager::Instance().Init();
  FirebaseAnalysticManager::Instance().Init();
  FirebaseAnalysticManager::Instance().LogAdRevenue({}, 1, 0);
  FirebaseCloudMessageManager::Instance().Init();
  FacebookManager::Instance().Init("app", "token");
  AppsflyerManager::Instance().Init(true, {});
  AppsflyerManager::Instance().LogAdRevenue({});
  TallyhubManager::Instance().Init();
  TallyhubManager::Instance().OnConversionDataSuccess({{"campaign", "spring"}});
  RunFrames(3);
  // Remote config counts as ready even with no values, so whoever waits for it isn't held up. An
  // absent service isn't logged as a failure either.
  EXPECT_TRUE(FirebaseRemoteConfigManager::Instance().isReady);
  EXPECT_TRUE(FirebaseRemoteConfigManager::Instance().AllValues().empty());
  EXPECT_EQ(Log::FailureCount(), 0);
}

// The test takes the token from the service itself, so that it can search the log for the real
// text. The log entry about the registration has to end right after its colon and space.
TEST_F(BackendTest, PushMessagesAreLoggedWithoutTheToken) {
  _dataDir.Write("services/push_messages.json", R"([{"from": "the team"}])");
  std::string token;
  PerRun<Platform::PushMessaging>().onTokenReceived.Subscribe(
      {}, [&](const std::string& given) { token = given; });
  FirebaseCloudMessageManager::Instance().Init();
  RunFrames(3);
  // Without a token the search below would prove nothing, so the test stops here.
  ASSERT_FALSE(token.empty());
  EXPECT_THAT(_log, testing::Contains("Received Registration Token: "));
  EXPECT_EQ(Logged(token), 0);
  EXPECT_EQ(Logged("Received a new message from: the team"), 1);
}

// Signing in before Init or during an outage gives an empty result and doesn't throw. A later try
// succeeds, and the user's id is logged once.
TEST_F(BackendTest, SigningInGivesAUserOrNone) {
  auto& auth = FirebaseAuthManager::Instance();
  EXPECT_FALSE(auth.IsLoggedIn());
  EXPECT_FALSE(Await(auth.SignInAnonymously()));

  auth.Init();
  SetOutage<Platform::Authentication>(Outage::Failing);
  EXPECT_FALSE(Await(auth.SignInAnonymously()));
  EXPECT_FALSE(auth.IsLoggedIn());

  SetOutage<Platform::Authentication>(Outage::None);
  EXPECT_EQ(Logged("Signed in " + Await(auth.SignInAnonymously()).value().user.value().id), 1);
  EXPECT_TRUE(auth.IsLoggedIn());
}

// The second write names only level. The name from the first one is still there afterwards, so a
// write replaces single fields and not the document.
TEST_F(BackendTest, WritesToADocumentAreMerged) {
  auto& store = FirestoreManager::Instance();
  store.Init();
  // Left without an await of its own: once the second write is through, the first must be as well.
  const Task<> first = store.AddData("users", "ann", {{"name", "Ann"}, {"level", 1}});
  Await(store.AddData("users", "ann", {{"level", 2}}));
  EXPECT_TRUE(first.HasSucceeded());

  const auto documents = Await(store.Query({.collection = "users"}));
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_EQ(documents[0].fields, nlohmann::json({{"name", "Ann"}, {"level", 2}}));

  Await(store.ReadDataFromDocument("users", "ann"));
  Await(store.ReadDataFromCollection("users"));
  // Each way of reading logs the user, which makes two, but only one of them lists the name in
  // this form.
  EXPECT_EQ(Logged("User: ann"), 2);
  EXPECT_EQ(Logged("=> name:Ann"), 1);
}

// Covers three causes: a store not yet initialised, a field given twice and a service that fails.
// Each reaches the caller as an exception from the task, and none logs "data added".
TEST_F(BackendTest, AWriteThatCannotBeMadeFailsItsTask) {
  auto& store = FirestoreManager::Instance();
  EXPECT_THROW(Await(store.AddData("users", "ann", {})), Platform::ServiceError);
  store.Init();
  // The field a comes with two values, and the write is refused instead of picking one of them.
  EXPECT_THROW(Await(store.AddData("users", "ann", {{"a", 1}, {"a", 2}})), std::invalid_argument);
  SetOutage<Platform::DocumentStore>(Outage::Failing);
  EXPECT_THROW(Await(store.AddData("users", "ann", {{"a", 1}})), Platform::ServiceError);
  EXPECT_EQ(Logged("data added"), 0);
}

}  // namespace
}  // namespace Game::SDK
