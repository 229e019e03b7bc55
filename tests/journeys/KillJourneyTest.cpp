#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <thread>

#include "data/records/ProgressData.h"
#include "data/records/ResourceData.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "journeys/Journey.h"
#include "support/ChildProcess.h"

namespace {

using namespace Game;
using namespace Game::MainGame;
using Enum::ResourceType;

constexpr const char* OFFER = "PurchaseBoosterPanel";
constexpr const char* WIN = "LevelCompletePanel";
// Past every gift and introduction.
constexpr int FIRST_LEVEL = 100;
// How many changes a run may announce before its kill: those of two levels.
constexpr int MOST_CHANGES = 10;

// What a kill must not harm, or a change to it.
struct Holdings {
  static Holdings Read() {
    const auto& owned = PlayerSave::Get<ResourceData>();
    return {PlayerSave::Get<ProgressData>().level, owned.Get(ResourceType::CoinToken),
            owned.Get(ResourceType::HintToken), owned.Get(ResourceType::RulerToken)};
  }
  Holdings operator+(const Holdings& change) const {
    return {level + change.level, coins + change.coins, hints + change.hints, rulers + change.rulers};
  }
  bool operator==(const Holdings&) const = default;
  std::string Text() const {
    return fmt::format("level {}, {} coins, {} hints, {} rulers", level, coins, hints, rulers);
  }

  int level = 0;
  int coins = 0;
  int hints = 0;
  int rulers = 0;
};

// scripts/kills asks for many more.
int KillCount() {
  const char* asked = std::getenv("QUILLMORE_KILLS");
  return asked ? Strings::ParseInt(asked).value() : 8;
}

// The game is played in a child process. Before each change it tells what the player is about to hold, and
// after the frame that shows the change, that it is done.
class KillJourney : public Journey {
 protected:
  KillJourney() { _options.fps = 20; }

  // Gives what may be stored afterwards: all that was done, with or without the change under way.
  std::vector<std::string> PlayAndKill(const Holdings& start) {
    std::vector<std::string> allowed{start.Text()};
    ChildProcess child([this](const auto& tell) { PlayForEver(tell); });
    for (int lines = _random() % (2 * MOST_CHANGES); lines > 0; --lines) Hear(child, allowed);
    SleepAWhile();
    EXPECT_TRUE(child.Kill()) << "The game ended by itself.";
    while (Hear(child, allowed)) continue;
    return allowed;
  }

  // From 20 microseconds to a fifth of a second, so that a single write is hit as well as a whole level.
  void SleepAWhile() {
    const double exponent = std::uniform_real_distribution(0.0, 4.0)(_random);
    std::this_thread::sleep_for(20us * std::pow(10, exponent));
  }

  // A store that does not open, or a record that cannot be read, is an alert in the log.
  Holdings OpenStore() {
    _log.clear();
    WatchNextRun();
    const Engine engine({.dataDir = _options.dataDir});
    const Holdings stored = Holdings::Read();
    EXPECT_THAT(_log, testing::IsEmpty());
    return stored;
  }

 private:
  static constexpr const char* DONE = "done";

  static bool Hear(ChildProcess& child, std::vector<std::string>& allowed) {
    const auto line = child.NextLine();
    if (line == DONE) {
      allowed.erase(allowed.begin());
    } else if (line) {
      allowed.push_back(*line);
    }
    return line.has_value();
  }

  void PlayForEver(const ChildProcess::Tell& tell) {
    _tell = tell;
    Relaunch();
    PressPlay();
    while (Log::FailureCount() == 0) {
      AwaitTaps();
      if (Holdings::Read().hints == 0) Buy("HintButton", {.coins = -200, .hints = 3});
      if (Holdings::Read().rulers == 0) Buy("RulerBoosterButton", {.coins = -200, .rulers = 3});
      Change({.hints = -1}, [this] { _game->Press("GamePanel", "HintButton"); });
      Change({.rulers = -1}, [this] { _game->Press("GamePanel", "RulerBoosterButton"); });
      Win();
    }
    throw std::runtime_error(TakeFailures().front());
  }

  void Buy(const std::string& button, const Holdings& bargain) {
    _game->Press("GamePanel", button);
    AwaitPanel(OFFER);
    Change(bargain, [this] { _game->Press(OFFER, "OnPurchaseButtonClicked"); });
    AwaitGone(OFFER);
  }

  void Win() {
    Change({.level = 1}, [this] { ClearBoard(); });
    AwaitPanel(WIN);
    Change({.coins = 40}, [this] { _game->Press(WIN, "NextLevel"); });
    // An interstitial may come first.
    _game->Until([this] { return !_game->IsShown(WIN); }, "the next level");
  }

  void Change(const Holdings& change, const std::function<void()>& act) {
    const Holdings expected = Holdings::Read() + change;
    _tell(expected.Text());
    act();
    _game->Until([&] { return Holdings::Read() == expected; }, expected.Text());
    _tell(DONE);
  }

  void AwaitTaps() {
    _game->Until([this] { return _game->IsShown("GamePanel") && State().canTap == true; }, "taps");
    _game->Wait(500ms);
  }

  ChildProcess::Tell _tell;
  std::minstd_rand _random;
};

TEST_F(KillJourney, NoFinishedLevelIsLostAndNoPurchaseIsHalfMade) {
  Holdings held{.level = FIRST_LEVEL, .coins = 1'000'000};
  std::map<std::string, int> outcomes;
  for (int kill = 1; kill <= KillCount() && !HasFailure(); ++kill) {
    // With no tokens, each run begins by buying some. Past level 4, the first four come round again.
    held.hints = held.rulers = 0;
    Log::SetEcho(false);
    Store({.level = held.level,
           .coins = held.coins,
           .settings = {{"Review", 1}},
           .config = {{"TotalLevel_Mode1", "4"}}});
    const std::vector<std::string> allowed = PlayAndKill(held);
    held = OpenStore();
    EXPECT_THAT(held.Text(), testing::AnyOfArray(allowed)) << "after kill " << kill;
    ++outcomes[allowed.size() == 1         ? "between changes"
               : held.Text() == allowed[0] ? "before a change was stored"
                                           : "as a change was stored"];
  }
  for (const auto& [moment, count] : outcomes) fmt::print("{} kills {}\n", count, moment);
  fmt::print("{} levels won\n", held.level - FIRST_LEVEL);
}

TEST_F(KillJourney, AKillWhileTheStoreIsFirstMadeLeavesOneThatOpens) {
  for (int kill = 1; kill <= KillCount() && !HasFailure(); ++kill) {
    const TempDir empty;
    _options.dataDir = empty.Path();
    ChildProcess child([this](const auto& tell) {
      Launch();
      tell("launched");
      while (true) _game->RunFrame();
    });
    child.NextLine();
    SleepAWhile();
    EXPECT_TRUE(child.Kill());
    EXPECT_EQ(OpenStore(), Holdings{.level = 1});
  }
}

}  // namespace
