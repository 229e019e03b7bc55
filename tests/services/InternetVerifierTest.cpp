/*
 * Checks that being offline, by force or by the device's own report, brings up the message, and
 * that the verifier polls at a steady pace.
 */
#include "platform/device/HeadlessDevice.h"
#include "services/internet/InternetVerifier.h"
#include "support/EngineTest.h"

using Game::Modules::Internet::InternetVerifier;

namespace {

// Counts the polls and still runs the real check, so isChecking changes as it would in the game.
struct CountingVerifier : InternetVerifier {
  void CheckForInternet() override {
    ++polls;
    InternetVerifier::CheckForInternet();
  }

  int polls = 0;
};

using InternetVerifierTest = EngineTest;

TEST_F(InternetVerifierTest, ShowsItsMessageWhenOfflineOrForcedOffline) {
  int messages = 0;
  InternetVerifier::Instance().onShowMessage = [&] { ++messages; };
  EXPECT_TRUE(InternetVerifier::CheckInternetAndShowMessage());
  InternetVerifier::ForceCheckInternetOffline(true);
  EXPECT_FALSE(InternetVerifier::CheckInternetAndShowMessage());
  InternetVerifier::ForceCheckInternetOffline(false);
  Platform::GetHeadlessDevice().isNetworkReachable = false;
  EXPECT_FALSE(InternetVerifier::CheckInternetAndShowMessage());
  // One message for the forced outage and one for the unreachable device; the first call was
  // online and showed none.
  EXPECT_EQ(messages, 2);
}

TEST_F(InternetVerifierTest, PollsOnceEveryTwoSecondsAndRemembersAnOutage) {
  auto& verifier = Object::Create("Verifier").Add<CountingVerifier>();
  RunFrames();
  verifier.CheckInternet();
  // The odd half second keeps the checks midway between polls, which fall at about 2, 4 and 6
  // seconds of the 6.5 that are run.
  RunFor(2.5s);
  EXPECT_FALSE(verifier.isChecking);
  for (const bool offline : {true, false}) {
    InternetVerifier::ForceCheckInternetOffline(offline);
    RunFor(2s);
    // Still true in the second round, though the connection is back by then.
    EXPECT_TRUE(verifier.isChecking);
  }
  EXPECT_EQ(verifier.polls, 3);
}

}  // namespace
