/*
 * Checks the logger, the duration formats, the game clock, the list helpers and the webhook
 * sender. The logger tests read the lines collected in the log and use Counted to see when a value
 * is formatted. The clock test sets the length of a frame itself, and the webhook test talks to a
 * local server that records its requests.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "foundation/common/DiscordWebhook.h"
#include "foundation/common/Extension.h"
#include "foundation/common/Logger.h"
#include "foundation/time/TimeManager.h"
#include "platform/device/HeadlessDevice.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

// Counts how often it is turned into text.
struct Counted {
  // Points at the test's counter, so copies of the value still count together.
  int* formats;
};

template <>
struct fmt::formatter<Counted> : fmt::formatter<int> {
  template <class Context>
  auto format(Counted counted, Context& context) const {
    // The count goes up before it is written, so the first line shows 1 and the second 2.
    return fmt::formatter<int>::format(++*counted.formats, context);
  }
};

namespace DUZ::Common {
namespace {

using Game::GameTime::TimeManager;
using CommonTest = EngineTest;

TEST_F(CommonTest, TheLoggerNamesTheWritersOwnClassWhileTheLogIsOn) {
  struct Base {
    // A virtual member makes the type polymorphic, which finding Writer through a Base pointer
    // needs.
    virtual ~Base() = default;
  };
  struct Writer : Base {
  } writer;
  // The braces have to come out as they are: the message is text, not a format string.
  Logger::LogWarn(static_cast<Base*>(&writer), "{x}");
  EXPECT_EQ(Logged("[Writer]: {x}"), 1);
  // A null char pointer and the nullptr literal differ in type, so both are tried.
  const char* none = nullptr;
  Logger::Log(&writer, none);
  Logger::LogError(&writer, nullptr);
  // The prefix alone, and nothing after it.
  EXPECT_EQ(std::ranges::count_if(_log, [](const std::string& line) { return line.ends_with("[Writer]: "); }),
            2);

  Log::SetEnabled(false);
  Logger::LogError(&writer, "unheard");
  Logger::LogError("unheard");
  // A toast is no log line and still appears while the log is off.
  Logger::ShowAndroidToastMessage("seen");
  EXPECT_EQ(Logged("unheard"), 0);
  EXPECT_THAT(Platform::GetHeadlessDevice().toasts, testing::ElementsAre("seen"));
}

TEST_F(CommonTest, TheLoggerTurnsAValueIntoTextOnlyWhenItWritesTheLine) {
  struct Writer {
    virtual ~Writer() = default;
  } writer;
  int formats = 0;
  Logger::Log(&writer, Counted{&formats});
  Logger::Log(&writer, -2.5f);
  Logger::LogWarn(&writer, 7);
  Logger::LogError(&writer, Counted{&formats});
  Logger::LogWarning(0.125f);
  EXPECT_EQ(Logged("[Writer]: 1"), 1);
  EXPECT_EQ(Logged("[Writer]: -2.5"), 1);
  EXPECT_EQ(Logged("[Writer]: 7"), 1);
  EXPECT_EQ(Logged("[Writer]: 2"), 1);
  EXPECT_EQ(Logged("0.125"), 1);

  Log::SetEnabled(false);
  Logger::Log(&writer, Counted{&formats});
  Logger::LogError(&writer, Counted{&formats});
  Logger::Log(Counted{&formats});
  EXPECT_EQ(formats, 2);
}

TEST_F(CommonTest, DurationsAreWrittenInTheirFormats) {
  // FormatToHM takes minutes and drops the rest once there is an hour, so 150 gives 2h. The others
  // take seconds: 90061 is 86400 + 3600 + 60 + 1. FormatToMMSS lets the minutes pass 59, and
  // FormatVerbose skips a zero minute but keeps zero seconds. In the last format a count above one
  // adds an s to its unit, and a unit given as nullopt is left out, not carried into the minutes.
  const std::pair<std::string, const char*> cases[] = {
      {TimeManager::FormatToHM(59), "59m"},
      {TimeManager::FormatToHM(60), "1h"},
      {TimeManager::FormatToHM(150), "2h"},
      {TimeManager::FormatToMMSS(125), "02:05"},
      {TimeManager::FormatToMMSS(6000), "100:00"},
      {TimeManager::FormatVerbose(3600), "1h 0s"},
      {TimeManager::FormatVerbose(-90), "-1m 30s"},
      {TimeManager::FormatVerbose(90061), "1d 1h 1m 1s"},
      {TimeManager::FromSecondToDurationFormat(90061), "1day1h1m1s"},
      {TimeManager::FromSecondToDurationFormat(7322), "2hs2ms2ss"},
      {TimeManager::FromSecondToDurationFormat(3661, "day", std::nullopt), "1m1s"},
      {TimeManager::FromSecondToDurationFormat(0), ""}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(CommonTest, TheClockAddsTheRealTimeSinceLaunchToItsReference) {
  _frameTime = 250ms;
  Time::SetScale(0);
  RunFrames(40);
  // 40 frames of 250 ms make 10 s, although the time scale is 0.
  EXPECT_EQ(TimeManager::Now(), Game::GameTime::ToLocalTime(Time::WallClock()) + 10s);
  TimeManager::OverwriteTime(Game::GameTime::DateTime(1h));
  RunFrames(4);
  // Overwriting replaces the reference only: the 10 s from before still count, and 4 more frames
  // add 1 s.
  EXPECT_EQ(TimeManager::Now().time_since_epoch(), 1h + 11s);
}

TEST_F(CommonTest, ShufflingMovesEveryElementIntoANewOrder) {
  const std::vector original{1, 2, 2, 3, 4, 5, 6, 7, 8, 9};
  std::vector list = original;
  const std::vector shuffled = Extension::Shuffle(list);
  EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(original));
  EXPECT_NE(shuffled, original);
  // Shuffle takes the elements out of the list it is given.
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(Extension::Random(std::span(list)), 0);
}

TEST_F(CommonTest, WebhooksArePostedInOrderUntilOneCannotBeReached) {
  const LoopbackServer server(LoopbackServer::Reply{.status = 404});
  DiscordWebhook::SendDiscordMessage({server.Url("/a"), server.Url("/b"), "nowhere", server.Url("/c")},
                                     "Say \"hi\"");
  RunUntil([&] { return server.Requests().size() >= 2; });
  // This leaves time for a request to /c, which must not come. The 404 replies do not end the run,
  // but the unreachable address does.
  RunFor(1s);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].target, "/b");
  EXPECT_EQ(requests[1].body, R"({"content":"Say \"hi\""})");
  EXPECT_THAT(requests[1].contentType, testing::StartsWith("application/json"));
}

}  // namespace
}  // namespace DUZ::Common
