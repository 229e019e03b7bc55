/*
 * Sends text commands to a running game and checks the JSON answers, together with the clocks,
 * touches and clicks they lead to. A command is run by Playtest::Answer, which reports a failure
 * in the answer's "error" field. Time moves only by the frames that commands run, so the expected
 * times can be worked out from the frame rate.
 */
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "journeys/Journey.h"
#include "playtest/Commands.h"

namespace {

using Json = nlohmann::json;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Arrow 0 points at arrow 1, whose way is clear.
const std::string TWO_ARROWS = R"({"size": {"x": 4, "y": 4}, "arrows": [)"
                               R"({"nodes": [{"x": 0, "y": 1}, {"x": 1, "y": 1}]},)"
                               R"({"nodes": [{"x": 3, "y": 1}, {"x": 3, "y": 2}]}]})";

// The commands know a panel by the name of its type: the object below is called "Sample", yet it
// is pressed as SamplePanel.
struct SamplePanel : Component {};

class PlaytestTest : public Journey {
 protected:
  Json Run(const std::string& line) { return Json::parse(Playtest::Answer(*_game, line)); }

  Json Succeed(const std::string& line) {
    const Json answer = Run(line);
    EXPECT_FALSE(answer.contains("error")) << line << ": " << answer;
    return answer;
  }
};

TEST_F(PlaytestTest, AFaultyCommandGivesAnErrorAndDoesNothing) {
  Launch();
  // Even the byte that is not valid UTF-8 must get an answer that parses as JSON, or Run would
  // throw.
  for (const char* line : {"", "dance", "\xff", "state now", "wait", "wait -1", "wait nan", "wait 1e30",
                           "wait 1 2", "tap 1", "tap 1.5 2", "tap 0 0", "touch 0 hover 1 1",
                           "press HomePanel Nothing", "level x {}", "level 1", "screenshot"}) {
    const Json answer = Run(line);
    EXPECT_TRUE(answer.contains("error")) << line;
    // Zero means that not even one frame has run for the faulty command.
    EXPECT_EQ(answer["time"], 0) << line;
    EXPECT_TRUE(answer.at("hearts").is_null());
  }
}

TEST_F(PlaytestTest, WaitsRunWholeFramesAndOnlyRealTimePassesInTheBackground) {
  _options.fps = 20;
  Launch();
  // A frame at 20 fps lasts 0.05 s. Waiting for 0 still runs one frame, and 0.3 s adds six more,
  // which makes 0.35.
  EXPECT_NEAR(Succeed("wait 0")["time"], 0.05, 1e-4);
  EXPECT_NEAR(Succeed("wait 0.3")["time"], 0.35, 1e-4);
  EXPECT_THAT(Run("until NoSuchPanel 1")["error"].get<std::string>(), HasSubstr("NoSuchPanel"));

  const double gameTime = Time::Now();
  Succeed("background");
  // 0.35 s have passed, then about 1 s in the failed until, then 60 s here: a little over 61. The
  // game's own clock must not have moved meanwhile.
  EXPECT_GT(Succeed("wait 60")["time"], 61);
  EXPECT_EQ(Time::Now(), gameTime);
  Succeed("foreground");
  Succeed("wait 0");
  EXPECT_GT(Time::Now(), gameTime);
}

TEST_F(PlaytestTest, TouchesAreInTheDevicesPixelsFromTheTopLeft) {
  _options.size = {2160, 4000};
  Launch();
  // Halves the width of 2160, and the height of 4000 with it. The touch at (200, 100) becomes
  // (100, 50) from the top, which is y = 2000 - 50 = 1950 when measured from the bottom.
  Screen::SetMaxWidth(1080);
  Succeed("touch 3 down 200 100");
  Succeed("wait 0");
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].position, Vec2(100, 1950));
}

TEST_F(PlaytestTest, APressGoesToWhateverLiesOnTopOfTheButton) {
  Launch();
  Object& panel = Object::Create("Sample");
  panel.KeepAcrossScenes();
  panel.Add<Canvas>(1'000'000);
  panel.Add<SamplePanel>();
  std::vector<std::string> clicks;
  for (const char* name : {"Below", "Above"}) {
    Object& button = panel.AddChild(name);
    // Both buttons get the same place, and the one added later, "Above", covers the other.
    RectOf(button).SetAnchoredPosition({200, -300});
    button.Add<Button>().onClick.Subscribe(panel.WhileAlive(), [&clicks, name] { clicks.push_back(name); });
  }

  Succeed("until SamplePanel");
  // Aimed at "Below" but received by "Above". Once that one is inactive, the same command reaches
  // "Below".
  Succeed("press SamplePanel Below");
  panel.FindChild("Above")->SetActive(false);
  Succeed("press SamplePanel Below");
  EXPECT_THAT(clicks, testing::ElementsAre("Above", "Below"));
  EXPECT_THAT(State().buttons, Contains("SamplePanel/Below"));
  EXPECT_THAT(State().buttons, Not(Contains("SamplePanel/Above")));
}

TEST_F(PlaytestTest, APopUpTakesAPressAsSoonAsItIsAwaited) {
  Launch();
  Succeed("until GamePanel");
  Succeed("wait 3");
  Succeed("press GamePanel Pause");
  Succeed("until PausePanel");
  // Comes right after the panel is found, with no wait between, so until must not return before
  // the panel can take a press.
  Succeed("press PausePanel Close");
  Succeed("wait 1");
  EXPECT_THAT(State().panels, Not(Contains("PausePanel")));
}

TEST_F(PlaytestTest, APastedLevelIsPlayedByTapsInEitherView) {
  for (const auto view : {Playtest::View::Snake, Playtest::View::Line}) {
    _options.view = view;
    Launch();
    Succeed("wait 10");
    EXPECT_TRUE(Run("level 3 {broken").contains("error"));
    EXPECT_EQ(Succeed("level 3 " + TWO_ARROWS)["arrows"], Json({0, 1}));
    EXPECT_EQ(Succeed("wait 4")["canTap"], true);

    // Any node of an arrow can be tapped. Arrow 0, tapped at its tail, runs into arrow 1 at x = 3
    // and costs a heart. Arrow 1 then leaves, and arrow 0, tapped at its head, has a free way.
    Succeed("tap 0 1");
    EXPECT_EQ(Succeed("wait 1")["hearts"], 2);
    EXPECT_EQ(Succeed("tap 3 1")["arrows"], Json::array({0}));
    EXPECT_EQ(Succeed("tap 1 1")["arrowsLeft"], 0);
    EXPECT_TRUE(Run("tap 500 0").contains("error"));
  }
}

}  // namespace
