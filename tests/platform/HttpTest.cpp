/*
 * Tests web requests against small servers on this machine, each set up to answer, refuse,
 * redirect, flood or stay silent. Http::Get and Http::PostJson finish later, so most tests await
 * them while the engine runs; Http::Transfer is called directly to see how a stop is reported.
 * Servers that keep their requests let a test see what was really sent.
 */
#include <gmock/gmock.h>

#include "platform/http/Http.h"
#include "platform/http/Transfer.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Platform {
namespace {

using testing::HasSubstr;
using testing::Not;
using HttpTest = EngineTest;

TEST_F(HttpTest, GetsAndPosts) {
  const LoopbackServer server([](const LoopbackServer::Request& request) {
    return LoopbackServer::Reply{.body = "pong", .status = request.method == "POST" ? 201 : 200};
  });
  // Escape turns "/" into %2F, the space into %20, "&" into %26 and the two bytes of "é" into
  // %C3%A9, but leaves "~" as it is.
  const Http::Response response = Await(Http::Get(server.Url("/time?zone=" + Http::Escape("A/b c&é~"))));
  EXPECT_TRUE(response.IsSuccess());
  EXPECT_EQ(response.body, "pong");
  EXPECT_TRUE(Await(Http::PostJson(server.Url("/hook"), R"({"content":"é"})")).IsSuccess());

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method + requests[0].target, "GET/time?zone=A%2Fb%20c%26%C3%A9~");
  EXPECT_EQ(requests[1].method + requests[1].body, R"(POST{"content":"é"})");
  EXPECT_THAT(requests[1].contentType, HasSubstr("application/json"));
}

TEST_F(HttpTest, FailuresComeLaterAndDoNotRepeatTheAddress) {
  const LoopbackServer refusing({.status = 503});
  // A redirect is not followed but reported as a failure with its status.
  const LoopbackServer moving({.status = 302});
  const LoopbackServer silent({.hangs = true});
  // One byte more than 32 MiB, just over the limit for an answer.
  const LoopbackServer flooding({.body = std::string((32 << 20) + 1, 'x')});
  // The temporary server is gone at the end of this statement, which leaves an address where
  // nobody listens.
  const std::string closed = LoopbackServer(LoopbackServer::Reply{}).Url("/secret");
  const std::pair<std::string, std::string> cases[] = {
      {refusing.Url("/secret"), "503"},       {moving.Url("/secret"), "302"},
      {flooding.Url("/secret"), "too large"}, {closed, "connect"},
      {silent.Url("/secret"), "Timeout"},     {"file:///secret", "Not a web address"}};
  for (const auto& [url, reason] : cases) {
    // Only the silent server gets the short timeout, so a slow machine cannot make the other cases
    // time out.
    const auto request = Http::Get(url, reason == "Timeout" ? 50ms : Http::DEFAULT_TIMEOUT);
    // Even an address that is refused outright must not finish within the call, so callers can
    // rely on one order of events.
    EXPECT_FALSE(request.IsDone());
    EXPECT_THAT(Await(request).error, AllOf(HasSubstr(reason), Not(HasSubstr("secret"))));
  }
}

TEST(Http, OnlyTheMachineItselfIsSafeWithoutHttps) {
  const std::pair<const char*, bool> cases[] = {{"https://time.example/api", true},
                                                {"HTTPS://time.example", true},
                                                {"http://time.example/api", false},
                                                {"http://127.0.0.1:8080/api", true},
                                                {"http://LocalHost/api", true},
                                                {"http://[::1]:8080", true},
                                                {"http://localhost@time.example/", false},
                                                {"http://127.0.0.1.time.example/", false},
                                                {"http://localhost.time.example:80", false},
                                                {"https://", false},
                                                {"ftp://time.example", false}};
  for (const auto& [url, isSafe] : cases) EXPECT_EQ(Http::IsSecureWebAddress(url), isSafe) << url;
}

TEST(Http, AStopIsToldApartFromAFailure) {
  const LoopbackServer silent({.hangs = true});
  std::stop_source stop;
  // Stopped before the transfer begins, so with a timeout of 24 hours only the stop can end it.
  stop.request_stop();
  EXPECT_EQ(Http::Transfer({.url = silent.Url(), .timeout = 24h}, stop.get_token()).error,
            "The request was stopped");
}

TEST_F(HttpTest, QuittingDoesNotWaitForAnAnswer) {
  const LoopbackServer silent({.hangs = true});
  const auto request = Http::Get(silent.Url(), 24h);
  // Waits until the server has received the request, so that the relaunch interrupts one that is
  // truly under way.
  RunUntil([&] { return !silent.Requests().empty(); });
  Relaunch();
  EXPECT_FALSE(request.HasSucceeded());
}

}  // namespace
}  // namespace Platform
