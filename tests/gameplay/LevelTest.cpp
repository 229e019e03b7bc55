/*
 * Checks how level text is read and refused, which level file is played for a number, and what a
 * load resets. Text becomes level data, is checked for being playable, and only then replaces the
 * level in play, so a failed load leaves the old board usable. Numbers past the configured count,
 * or past the shipped levels, draw an earlier level at random. The last tests cover backgrounds,
 * palette and the mapping between cells and board positions.
 */
#include <set>

#include "data/config/ConfigValueManager.h"
#include "data/remote_levels/RemoteLevelLoader.h"
#include "engine/assets/Catalogue.h"
#include "gameplay/BoardTest.h"
#include "gameplay/Common.h"
#include "gameplay/board/Utility.h"
#include "gameplay/colors/BackgroundRenderer.h"
#include "gameplay/level/LevelDataIO.h"
#include "gameplay/level/LevelPicker.h"

namespace Game::MainGame::Gameplay {
namespace {

using testing::HasSubstr;

class LevelTest : public BoardTest {
 protected:
  // Sets how many levels count as regular ones. Higher numbers are drawn from among them.
  static void SetTotalLevel(const char* count) {
    ConfigValueManager::Instance().ConfigDictionary().SetValue("TotalLevel_Mode1", count, false);
  }

  // Returns a copy, so a test can compare it with the session after the next load.
  LevelSession Load(int level) {
    Await(Controller().LoadLevel(level));
    return *Controller().currentLevelSession;
  }
};

TEST(LevelText, AbsentKeysKeepTheirDefaultsAndUnknownOnesAreIgnored) {
  const LevelData bare = LevelDataIO::Deserialize(R"({"arrows":[],"editorNote":{"a":1}})");
  EXPECT_EQ(bare.size, Vec2Int(6, 8));
  EXPECT_EQ(bare.timeLimit, 180);
  EXPECT_EQ(bare.GetName(), "");
  // A null list reads as no list at all, which is different from an empty one: a level without
  // arrows is refused later, an empty list is not.
  EXPECT_FALSE(LevelDataIO::Deserialize(R"({"arrows":null})").arrows);

  const LevelData full = LevelDataIO::Deserialize(R"({"size":{"x":3,"y":4},"name":"Knot","timeLimit":9,
      "arrows":[{"nodes":[{"x":1},{"x":1,"y":2}],"color":"Blue"}],"wayBlockers":[{"position":{"x":2,"y":3}}],
      "blackHoles":[{"position":{"y":1}}],"portals":[{"pos1":{"x":2},"pos2":{"y":3},"colorID":7}]})");
  // GetName puts a colon before a name that exists, so it can be appended to a level's number.
  EXPECT_EQ(full.GetName(), ": Knot");
  // A coordinate that is left out is 0, so {"x":1} is the cell (1, 0).
  EXPECT_EQ(full.arrows->at(0).nodes, (std::vector<Cell>{{1, 0}, {1, 2}}));
  EXPECT_EQ(full.arrows->at(0).color, Enum::ColorID::Blue);
  EXPECT_EQ(full.wayBlockers.at(0).lockTime, 0);
  EXPECT_EQ(full.blackHoles.at(0).position, Cell(0, 1));
  EXPECT_EQ(full.portals.at(0).pos2, Cell(0, 3));
}

// A text is read straight into the level where it can be, and through a tree of its nodes where that is not
// sure to read it the same: both must agree.
TEST(LevelText, WholeFractionsRepeatedKeysAndEmptyCellsReadAlike) {
  // A repeated key replaces the whole earlier value: x = 1 followed by an object with y = 4 gives
  // (0, 4), not (1, 4). Null brings back the default of 6 x 8, but an empty object is a size of 0
  // x 0.
  const std::pair<const char*, Vec2Int> cases[] = {
      {R"({"size":{"x":2.0,"y":3}})", {2, 3}},
      {R"({"size":{"x":1},"size":{"y":4}})", {0, 4}},
      {R"({"size":{"x":1},"size":null})", {6, 8}},
      {R"({"size":{}})", {0, 0}},
      {R"({"size":{"x":null,"y":5,"z":[1.5,{"x":9}]}})", {0, 5}},
  };
  for (const auto& [json, size] : cases) EXPECT_EQ(LevelDataIO::Deserialize(json).size, size) << json;
  // The second list replaces the first instead of adding to it, and the keys after it are still
  // read.
  const LevelData twice =
      LevelDataIO::Deserialize(R"({"arrows":[{"nodes":[{"x":1}]}],"arrows":[],"timeLimit":9})");
  EXPECT_EQ(twice.ArrowCount(), 0);
  EXPECT_EQ(twice.timeLimit, 9);
  EXPECT_THAT([] { LevelDataIO::Deserialize(R"({"arrows":[{"color":"Mauve"}]})"); },
              testing::ThrowsMessage<std::exception>(HasSubstr("but found \"Mauve\"")));
  // A value of the wrong kind, or one too large for its field, is refused; one that no field takes is passed
  // over.
  for (const char* json :
       {R"({"timeLimit":true})", R"({"timeLimit":3000000000})", R"({"size":{"x":18446744073709551615}})",
        R"({"arrows":[{"color":99999999999}]})"}) {
    // The first is of the wrong kind and the others exceed a 32-bit integer, whose largest value
    // is 2,147,483,647. Cutting them down silently would load a different level.
    EXPECT_THROW(LevelDataIO::Deserialize(json), std::exception) << json;
  }
  // The same kinds of value under unknown keys must not spoil the level.
  EXPECT_EQ(LevelDataIO::Deserialize(R"({"note":true,"seed":18446744073709551615,"timeLimit":9})").timeLimit,
            9);
}

TEST_F(LevelTest, AnUnplayableLevelIsRefusedByNameAndNeverBecomesTheLevelInPlay) {
  // A known level with one heart gone, so a reset by any of the failed loads would show.
  Load(3);
  Controller().currentHeart.Set(2);
  const std::vector<int> arrows = ArrowsOnBoard();
  const std::vector<Cell> farApart{{0, 0}, {500, 0}};
  // One piece short of the most: a blocker fills it, and a pair of portals, two pieces, is one too many.
  std::vector<std::vector<Cell>> nearlyFull(127, {{-256, 0}, {512, 0}});
  nearlyFull.push_back({{-256, 1}, {511, 1}});
  // Many cases sit just past a limit. A side may be at most 256, and a coordinate may lie from
  // -256 to 512. Colours end at 12, with 0 allowed. The node at 600 lies between two valid ones,
  // so checking the ends of an arrow is not enough, and a repeated last node leaves the head
  // without a direction.
  const std::pair<std::string, const char*> cases[] = {
      {"{", "parse error"},
      {"{}", "no \"arrows\""},
      {LevelText({{{0, 0}}}), "fewer than two nodes"},
      {LevelText({{{0, 0}, {0, 1}, {0, 1}}}), "no direction"},
      {R"({"arrows":[)" + ArrowText({{0, 0}, {0, 1}}, 13) + "]}", "outside the palette"},
      {R"({"arrows":[)" + ArrowText({{0, 0}, {0, 1}}, -1) + "]}", "outside the palette"},
      {LevelText({}, R"(,"size":)" + At(0, 5)), "not positive"},
      {LevelText({}, R"(,"size":)" + At(5, 0)), "not positive"},
      {LevelText({}, R"(,"size":)" + At(5, 2000000000)), "too large"},
      {LevelText({}, R"(,"size":)" + At(257, 5)), "too large"},
      {LevelText({}, R"(,"size":)" + At(5, 257)), "too large"},
      {LevelText({{{-257, 0}, {0, 0}}}), "too large"},
      {LevelText({{{0, 0}, {0, 513}}}), "too large"},
      {LevelText({{{0, 0}, {2000000000, 0}}}), "too large"},
      {LevelText({{{0, 0}, {0, 600}, {0, 1}}}), "too large"},
      {LevelText({}, Hole(0, -2000000000)), "too large"},
      {LevelText({}, Portals({0, 7}, {0, 2000000000})), "too large"},
      {LevelText({}, Portals({-2000000000, 7}, {0, 0})), "too large"},
      {LevelText({}, Blocker(0, 2000000000, 1)), "too large"},
      {LevelText(std::vector(300, farApart)), "too many"},
      {LevelText(nearlyFull, Portals({0, 7}, {3, 3})), "too many"},
      {LevelText(nearlyFull, Blocker(0, 7, 1) + Hole(1, 7)), "too many"},
  };
  for (const auto& [json, fault] : cases) {
    EXPECT_THAT([&] { Await(Controller().LoadLevelJson(json, 9)); },
                testing::ThrowsMessage<std::exception>(HasSubstr(fault)));
    // Checked after each refusal, since one bad load could otherwise hide behind the next.
    EXPECT_EQ(Controller().currentLevelSession->levelIndex, 3);
  }
  // Replaces the shipped text of level 4 with one that has no arrows, so that loading by number is
  // refused like loading a text.
  Catalogue::Add<TextAsset>(LevelDataIO::AddressOf(4), [] { return TextAsset{"{}"}; });
  EXPECT_THROW(Load(4), std::invalid_argument);
  EXPECT_THAT([&] { Await(LevelDataIO::GetLevelData(LevelDataIO::CountShipped() + 1)); },
              testing::ThrowsMessage<std::exception>(HasSubstr("is not shipped")));

  // The board in play was not torn down for any of them.
  EXPECT_EQ(Controller().currentLevelSession->levelIndex, 3);
  EXPECT_EQ(ArrowsOnBoard(), arrows);
  EXPECT_EQ(Hearts(), 2);
  // The board can still work out a hint, so its state is intact and not merely its list.
  EXPECT_NE(Controller().GetHint(), nullptr);

  // Every cell of the largest board that must be allowed, taken by snakes that step diagonally, the dearest.
  std::vector<std::vector<Cell>> zigzags(200);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; x += 2) {
      // Two neighbouring snakes swap columns on each row. Snake 0 takes (0, 0), (1, 1), (0, 2) and
      // snake 1 takes (1, 0), (0, 1), (1, 2), so each cell is used once and each step is diagonal.
      zigzags[x].push_back({x + y % 2, y});
      zigzags[x + 1].push_back({x + 1 - y % 2, y});
    }
  }
  EXPECT_NO_THROW(ReadPlayableLevel(LevelText(zigzags, R"(,"size":)" + At(200, 200))));
  EXPECT_NO_THROW(ReadPlayableLevel(LevelText(nearlyFull, Blocker(0, 7, 1))));
  // The largest side, and pieces as far off the board as they may lie.
  EXPECT_NO_THROW(ReadPlayableLevel(
      LevelText({{{-256, 0}, {512, 0}}, {{0, -256}, {0, 512}}}, R"(,"size":)" + At(256, 256))));
}

TEST_F(LevelTest, PastTheCountEarlierLevelsComeBackAtRandom) {
  const auto picks = [&](int level, int total) {
    std::set<int> files;
    // With three equally likely files, 40 draws miss one of them less than once in a million runs.
    for (int i = 0; i < 40; ++i) files.insert(Await(PickLevel(level, total)).levelLoadIndex);
    return files;
  };
  EXPECT_EQ(picks(18, 18), std::set{18});
  // Draws come from file 16 up to the count, so a count of 16 leaves one choice.
  EXPECT_EQ(picks(17, 16), std::set{16});
  EXPECT_EQ(picks(19, 18), (std::set{16, 17, 18}));
  // With fewer than 16 levels the draw starts at file 1.
  EXPECT_EQ(picks(19, 3), (std::set{1, 2, 3}));
  EXPECT_EQ(picks(2, 1), std::set{1});
  // A count of zero leaves nothing to draw from, and the number is kept as it is.
  EXPECT_EQ(picks(19, 0), std::set{19});
  // The first level past the shipped ones is played as one of them.
  const int shipped = LevelDataIO::CountShipped();
  for (const int file : picks(shipped + 1, shipped + 1))
    EXPECT_THAT(file, testing::AllOf(testing::Ge(16), testing::Le(shipped)));
}

TEST_F(LevelTest, AReplayKeepsItsLevelAndResetsThePlay) {
  // Makes level 21 the first past the count, so its file is drawn at random.
  SetTotalLevel("20");
  const LevelSession first = Load(21);
  EXPECT_TRUE(first.isRandomLevel);
  Controller().currentHeart.Set(1);
  // Pointers to the counters let one loop set them and another check that the replay cleared them.
  constexpr int GameController::* adCounters[] = {
      &GameController::reviveHeartAdWatched, &GameController::reviveTimeAdWatched,
      &GameController::gridBoosterRewardAdWatched, &GameController::hintBoosterRewardAdWatched};
  for (const auto counter : adCounters) Controller().*counter = 1;

  // Recording starts after the first load, so entry 0 belongs to the replay.
  const auto& created = Record<LevelCreatedEvent>();
  // A new draw could pick another file. The replay has to keep the first one.
  EXPECT_EQ(Load(21).levelData, first.levelData);
  EXPECT_EQ(created.at(0).levelSession.levelLoadIndex, first.levelLoadIndex);
  EXPECT_EQ(Hearts(), 3);
  for (const auto counter : adCounters) EXPECT_EQ(Controller().*counter, 0);
  // Counts the objects in the scene, so arrows left over from the first play would show.
  EXPECT_EQ(std::ssize(All<Arrow>()), first.levelData->ArrowCount());
}

TEST_F(LevelTest, ALoadOvertakenByAnotherNeverPlays) {
  const auto& created = Record<LevelCreatedEvent>();
  // Started but not awaited, so the next load begins while this one is unfinished.
  Task<std::shared_ptr<const LevelData>> overtaken = Controller().LoadLevel(2);
  const LevelSession last = Load(3);
  RunFor(1s);
  EXPECT_TRUE(overtaken.IsDone());
  // The overtaken load ends as failed instead of hanging, so whoever awaits it gets an answer. It
  // announces no level and adds no arrows.
  EXPECT_FALSE(overtaken.HasSucceeded());
  EXPECT_EQ(Controller().currentLevelSession->levelIndex, 3);
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0].levelSession.levelIndex, 3);
  EXPECT_EQ(std::ssize(All<Arrow>()), last.levelData->ArrowCount());
}

TEST_F(LevelTest, ARemoteTextWinsButNeverShutsThePlayerOut) {
  // The text for level 2 is playable and wins over the shipped one. The text for level 3 has no
  // arrows, so the shipped level is played and the refusal is logged once.
  RemoteLevel::RemoteLevelLoader::Instance().UpdateConfig(
      {{"RemoteLevel_Base_2_0", LevelText({}, R"(,"name":"Remote")")}, {"RemoteLevel_Base_3_0", "{}"}});
  EXPECT_EQ(Load(2).levelData->name, "Remote");
  EXPECT_GT(Load(3).levelData->ArrowCount(), 0);
  EXPECT_EQ(Logged("Remote level 3"), 1);

  // A level past the shipped ones is played as any other beyond the count: a shipped one past the first
  // lessons, drawn at random, and told apart as random.
  SetTotalLevel("100000");
  const LevelSession unshipped = Load(5000);
  EXPECT_EQ(unshipped.levelIndex, 5000);
  EXPECT_TRUE(unshipped.isRandomLevel);
  EXPECT_THAT(unshipped.levelLoadIndex,
              testing::AllOf(testing::Ge(16), testing::Le(LevelDataIO::CountShipped())));
  EXPECT_EQ(Logged("Level 5000 is not shipped"), 1);
}

TEST_F(LevelTest, TheBackgroundChangesEveryFiveLevels) {
  const auto backgroundOf = [&](int level) {
    Reveal(Await(Controller().LoadLevelJson(LevelText({}), level)));
    return Scenes::Find<GradientRenderer>()->TopColor();
  };
  // Levels 1 and 5 share a background and 6 starts the next one.
  EXPECT_EQ(backgroundOf(1), backgroundOf(5));
  EXPECT_NE(backgroundOf(5), backgroundOf(6));
  EXPECT_NE(backgroundOf(50), backgroundOf(51));
  // A number below 1 still gets a background, the same as that of level 51.
  EXPECT_EQ(backgroundOf(-7), backgroundOf(51));
}

TEST_F(LevelTest, ThePaletteFollowsTheColourNumbersAndTakesOnlySoundGradients) {
  // A copy, so the gradients added here do not reach the shared palette.
  ColorConfig config = Common::ColorConfig();
  // The numbers run from 1 to 12 in the order of the list. 0 has no entry of its own.
  ASSERT_EQ(config.colors.size(), 12u);
  for (int number = 1; const ColorData& look : config.colors)
    EXPECT_EQ(static_cast<int>(look.color), number++);

  // Refused without an error: one colour, three colours, a word that is no hex colour, and a
  // missing second colour.
  for (const char* text : {"ff0000", "f00-0f0-00f", "ff0000-green", "f00-"}) config.AddGradient(text);
  config.AddGradient(" f00 - 0000ff00");
  ASSERT_EQ(config.bgData.size(), 11u);
  EXPECT_EQ(config.bgData.back().name, "11");
  // Halfway between red and blue. The last two digits of 0000ff00 would be an alpha of zero, but
  // the result stays opaque, so they are not used.
  EXPECT_EQ(config.bgData.back().gradient(0.5f), (Color{0.5f, 0, 0.5f, 1}));
}

TEST_F(LevelTest, TheBoardIsCentredOnTheOrigin) {
  Common::SetBoardSize({6, 9});
  // Half of the size less one is taken off: (6 - 1) / 2 = 2.5 and (9 - 1) / 2 = 4.
  EXPECT_EQ(Utility::GridToLocal(Cell(0, 0)), Vec2(-2.5f, -4));
  // Rounds to the nearest cell: 2.99 + 2.5 = 5.49 gives 5, and -4.6 + 4 = -0.6 gives -1. Points
  // off the board are not pulled back onto it, so callers need the bounds check.
  EXPECT_EQ(Utility::LocalToGrid({2.99f, -4.6f}), Cell(5, -1));
  EXPECT_FALSE(Utility::IsOutOfBounds({5, 8}));
  EXPECT_TRUE(Utility::IsOutOfBounds({6, 0}));
  EXPECT_TRUE(Utility::IsOutOfBounds({0, 9}));
  EXPECT_EQ(Common::GetBoardOutRange(), 18);
  // However small the board, a leaving arrow goes well out of sight.
  Common::SetBoardSize({2, 3});
  EXPECT_EQ(Common::GetBoardOutRange(), 15);
  // Each round halves the gaps: 0, 4 becomes 0, 2, 4 and then 0, 1, 2, 3, 4, so index 3 is at 3.
  EXPECT_EQ(Utility::InsertMidpoints({{0, 0}, {4, 0}}, 2).at(3), Vec2(3, 0));
}

}  // namespace
}  // namespace Game::MainGame::Gameplay
