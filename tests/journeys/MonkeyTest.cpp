/*
 * Lets a seeded monkey play the game to look for faults, then checks that the auditor behind such
 * complaints does notice them, by committing faults on purpose.
 */
#include "data/records/ResourceData.h"
#include "gameplay/Events.h"
#include "journeys/Journey.h"
#include "playtest/Monkey.h"
#include "shell/panels/OpenPanel.h"
#include "shell/rewards/RewardHandler.h"

namespace {

using namespace Game;
using namespace Game::MainGame;
using Enum::ResourceType;
using Playtest::Tally;

// A new folder for each run keeps one run's save out of the next, and it is declared first so that
// it outlives the monkey.
Tally RunMonkey(std::uint32_t seed, Seconds gameTime) {
  const TempDir folder;
  Playtest::Monkey monkey({.dataDir = folder.Path(), .seed = seed, .gameTime = gameTime});
  monkey.Run();
  return monkey.GetTally();
}

class ShortMonkey : public testing::TestWithParam<std::uint32_t> {};

// A fault throws out of the run. More than one level start shows that the run really played.
TEST_P(ShortMonkey, FindsNoFault) { EXPECT_GT(RunMonkey(GetParam(), 5min)["event level start"], 1); }

// The end of the range is left out, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seed, ShortMonkey, testing::Range(1u, 5u), testing::PrintToStringParamName());

TEST(Monkey, OneSeedGivesOneRun) { EXPECT_EQ(RunMonkey(5, 1min), RunMonkey(5, 1min)); }

using AuditorTest = Journey;

TEST_F(AuditorTest, NoticesWhatTheMonkeyIsLookingFor) {
  const std::pair<const char*, void (*)()> faults[] = {
      {"CoinToken is 1, and should be 0",
       [] { PlayerSave::Get<ResourceData>().Add(ResourceType::CoinToken, 1); }},
      {"A reward came out of turn", [] { RewardHandler::GrantReward("", "", ResourceType::CoinToken, 40); }},
      {"A win came out of turn, at stage SecondChance",
       [] {
         // The game over first brings the play to the stage SecondChance, where a win is out of
         // turn.
         EventManager::Raise(Gameplay::GameOverEvent{});
         EventManager::Raise(Gameplay::LevelCompleteEvent{});
       }},
      {"TimeOutPanel opened over RevivePanel", [] {
         OpenPanel("RevivePanel");
         OpenPanel("TimeOutPanel");
       }}};
  _options.fps = 20;
  for (const auto& [complaint, commit] : faults) {
    Tally tally;
    Playtest::Auditor auditor(tally);
    // Watching begins in the preparation of the launch, so the auditor follows the play from its
    // start.
    _options.prepare = [&] { auditor.Watch(); };
    LaunchWith({.level = 1});
    _game->Until("GamePanel");
    // A check without complaint beforehand ties the later one to the fault just committed.
    EXPECT_NO_THROW(auditor.Check());
    commit();
    _game->Wait(1s);
    EXPECT_THAT([&] { auditor.Check(); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr(complaint)));
    // Ends the game while the auditor and its tally, which live for one round of the loop, still
    // exist.
    Quit();
  }
}

}  // namespace
