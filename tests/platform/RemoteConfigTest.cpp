/*
 * Takes RemoteConfig through its two steps: Fetch gets values from the published file or from an
 * address, and Activate puts them in force. The tests check that activated values outlast failed
 * fetches and relaunches, when a fetch is held back, and that a hanging one ends.
 */
#include <filesystem>
#include <optional>

#include "platform/ServicesTest.h"
#include "platform/services/RemoteConfig.h"
#include "support/LoopbackServer.h"
#include "support/ScopedVariable.h"

namespace Platform {
namespace {

constexpr const char* URL_VARIABLE = "QUILLMORE_REMOTE_CONFIG_URL";

class RemoteConfigTest : public ServicesTest {
 protected:
  // Asked anew at each call, because Relaunch installs other services and a kept reference would
  // still mean the earlier one.
  static RemoteConfig& Config() { return PerRun<RemoteConfig>(); }
  void Publish(std::string_view text) { _dataDir.Write("services/remote_config.json", text); }

  void FetchAndActivate() {
    Await(Config().Fetch(0s));
    Await(Config().Activate());
  }
  // Stays until the test ends, or another takes its place.
  void SetUrl(const std::string& url) { _url.emplace(URL_VARIABLE, url); }

  // Holds the variable unset from the start, so that an address in the surrounding environment
  // does not take the place of the published file.
  std::optional<ScopedVariable> _url{std::in_place, URL_VARIABLE, std::nullopt};
};

TEST_F(RemoteConfigTest, ValuesCountOnceActivatedAndOutlastAFailedFetch) {
  // Values are kept as texts: the number 7 becomes "7", an object becomes its compact JSON, and a
  // null is left out.
  const RemoteConfig::Values values{{"text", "a"}, {"number", "7"}, {"rules", R"({"on":true})"}};
  Publish(R"({"text": "a", "number": 7, "rules": {"on": true}, "nothing": null})");
  Await(Config().Fetch(0s));
  EXPECT_EQ(Config().GetValue("text"), "");
  EXPECT_TRUE(Await(Config().Activate()));
  EXPECT_FALSE(Await(Config().Activate()));
  EXPECT_EQ(Config().AllValues(), values);

  // The brackets are balanced, so the depth alone is what is wrong with this text.
  const std::string bottomless = "{\"a\":" + std::string(50000, '[') + std::string(50000, ']') + "}";
  const std::optional<std::string> broken[] = {"{\"text\": ", "[]", bottomless, std::nullopt};
  for (const auto& text : broken) {
    if (text) {
      Publish(*text);
    } else {
      std::filesystem::remove(_dataDir.PathOf("services/remote_config.json"));
    }
    // In a new run the values can only come from what the earlier activation saved.
    Relaunch();
    EXPECT_THROW(Await(Config().Fetch(0s)), ServiceError);
    EXPECT_FALSE(Await(Config().Activate()));
    EXPECT_EQ(Config().AllValues(), values);
  }
}

TEST_F(RemoteConfigTest, TheMinimumIntervalOrTheCacheExpirationHoldsAFetchBack) {
  Publish(R"({"old": "1"})");
  FetchAndActivate();
  Publish(R"({"new": "2"})");
  // The fetch asks for an expiration of 0s, yet the default minimum interval still holds it back
  // without an error, and "old" stays.
  FetchAndActivate();
  EXPECT_EQ(Config().GetValue("old"), "1");
  Await(Config().SetOptions({.minimumFetchInterval = 0s}));
  FetchAndActivate();
  // An activation replaces the whole set, so "old" is gone and not merged with "new".
  EXPECT_EQ(Config().AllValues(), (RemoteConfig::Values{{"new", "2"}}));

  // Now the minimum interval is zero, and it is the hour given to Fetch that keeps the values of
  // the last fetch.
  Publish(R"({"newer": "3"})");
  Await(Config().Fetch(1h));
  EXPECT_FALSE(Await(Config().Activate()));
  EXPECT_EQ(Config().GetValue("new"), "2");
}

TEST_F(RemoteConfigTest, AnAddressTakesThePlaceOfTheFile) {
  Publish(R"({"source": "file"})");
  {
    const LoopbackServer server({.body = R"({"source": "server"})"});
    SetUrl(server.Url("/config?key=secret"));
    FetchAndActivate();
  }
  // The server ended with its block while the address stays set. The fetch must fail instead of
  // turning to the file, which is still there.
  Relaunch();
  EXPECT_THROW(Await(Config().Fetch(0s)), ServiceError);
  EXPECT_EQ(Config().GetValue("source"), "server");
  SetUrl("http://example.invalid/config?key=secret");
  EXPECT_THROW(Await(Config().Fetch(0s)), ServiceError);
  EXPECT_EQ(Logged("Cannot fetch"), 1);
  EXPECT_EQ(Logged("is not https"), 1);
  // The query of an address must not reach the log, whichever way the fetch fails.
  EXPECT_EQ(Logged("secret"), 0);
}

TEST_F(RemoteConfigTest, AHangingFetchTimesOut) {
  Publish("{}");
  SetOutage<RemoteConfig>(Outage::Hanging);
  const Task<> fetch = Config().Fetch(0s);
  // The two waits place the time limit between 59 and 61 seconds.
  RunFor(59s);
  EXPECT_FALSE(fetch.IsDone());
  EXPECT_THROW(Await(fetch, 2s), ServiceError);
}

}  // namespace
}  // namespace Platform
