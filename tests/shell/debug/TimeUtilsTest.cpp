/*
 * Covers the duration texts with a table and the web clock with a server on this machine. The
 * clock tests choose the service address through an environment variable, wait for the answer, and
 * then read either the returned time or the log. A failed request gives an empty optional and a
 * logged reason, not an exception.
 */
#include <optional>

#include "shell/debug/TimeUtils.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/PeakMemory.h"
#include "support/ScopedVariable.h"

using namespace Game::MainGame::TimeUtils;

namespace {

// The four columns differ in what they drop. For 90060 seconds, which is a day, an hour and a
// minute, ConvertTime counts on to 25 hours while the others change to days and leave the minute
// out. GetTime without seconds differs from the one with them only between an hour and a day.
TEST(TimeUtils, WritesDurations) {
  const struct {
    int seconds;
    const char *converted, *rough, *withSeconds, *withoutSeconds;
  } cases[] = {
      {0, "00:00", "0m", "00:00", "00:00"},
      {59, "00:59", "0m", "00:59", "00:59"},
      {3599, "59:59", "59m", "59:59", "59:59"},
      {3600, "01:00:00", "1h", "01:00:00", "01h00m"},
      {3675, "01:01:15", "1h1m", "01:01:15", "01h01m"},
      {86400, "24:00:00", "1d", "1d 00h", "1d 00h"},
      {90060, "25:01:00", "1d1h", "1d 01h", "1d 01h"},
  };
  for (const auto& time : cases) {
    EXPECT_EQ(ConvertTime(time.seconds), time.converted);
    EXPECT_EQ(GetMinuteTime(time.seconds), time.rough);
    EXPECT_EQ(GetTime(time.seconds, true), time.withSeconds);
    EXPECT_EQ(GetTime(time.seconds, false), time.withoutSeconds);
  }
}

class WebTime : public EngineTest {
 protected:
  std::optional<std::string> Ask(const LoopbackServer& server) {
    SetUrl(server.Url());
    // The slash and the ampersand need escaping: a bare ampersand would end the value and begin
    // another query parameter.
    return Await(GetRealCurrentTime("Europe/Oslo&x"));
  }
  // Stays until the test ends, or another takes its place.
  void SetUrl(const std::string& url) { _url.emplace(SERVICE_URL_VARIABLE, url); }

  // Begins as unset, so a value from the machine running the tests cannot leak in.
  std::optional<ScopedVariable> _url{std::in_place, SERVICE_URL_VARIABLE, std::nullopt};
};

TEST_F(WebTime, AsksForTheEscapedZone) {
  const LoopbackServer server({.body = R"({"year": 2030, "dateTime": "2030-03-15T13:00:00"})"});
  EXPECT_EQ(Ask(server), "2030-03-15T13:00:00");
  EXPECT_EQ(server.Requests().at(0).target, "/api/Time/current/zone?timeZone=Europe%2FOslo%26x");
}

TEST_F(WebTime, LogsWhyThereIsNoTime) {
  EXPECT_FALSE(Await(GetRealCurrentTime("UTC")));
  EXPECT_EQ(Logged("Failed to get time info: QUILLMORE_TIME_SERVICE_URL is not set."), 1);
  SetUrl("http://time.example");
  EXPECT_FALSE(Await(GetRealCurrentTime("UTC")));
  EXPECT_EQ(Logged("Failed to get time info: QUILLMORE_TIME_SERVICE_URL is not https, nor plain http to this "
                   "machine."),
            1);
  // The body holds a usable dateTime, but the 503 status alone must rule it out. The temporary
  // server lives until the end of the full expression, so it is still there while Ask waits.
  EXPECT_FALSE(Ask(LoopbackServer({.body = R"({"dateTime": "stale"})", .status = 503})));
  // Only the common beginning is given, so the two earlier failures count as well.
  EXPECT_EQ(Logged("Failed to get time info: "), 3);
  EXPECT_FALSE(Ask(LoopbackServer({.body = "<html>"})));
  EXPECT_EQ(Logged("Failed to parse time data."), 1);
}

// Built, a few megabytes of brackets would take hundreds.
TEST_F(WebTime, AnAnswerNestedTooDeeplyIsRefusedBeforeItIsBuilt) {
  const LoopbackServer server({.body = std::string(4 << 20, '[')});
  // Measured once the server holds its body, so the growth comes from fetching and refusing the
  // answer.
  const long before = PeakKilobytes();
  EXPECT_FALSE(Ask(server));
  EXPECT_LT(PeakKilobytes() - before, 64 << 10);
  EXPECT_EQ(Logged("Failed to parse time data."), 1);
}

}  // namespace
