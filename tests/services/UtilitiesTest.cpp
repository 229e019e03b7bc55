/*
 * Checks the small helpers that the game shares: motions and tweens, scrolling, version and time
 * texts, arithmetic, weighted picks, day boundaries and simple web requests. Motions are run over
 * simulated frames, and their positions are checked on the way as well as at the end. Most of the
 * other tests are tables of inputs with exact results, chosen at the edges: ties, empty lists,
 * negative divisors and the very moment a day begins.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "platform/device/HeadlessDevice.h"
#include "services/utilities/DayStart.h"
#include "services/utilities/Range.h"
#include "services/utilities/ScriptExtension.h"
#include "services/utilities/ScriptMotions.h"
#include "services/utilities/TweenHelper.h"
#include "services/utilities/UriExtensions.h"
#include "services/utilities/Utility.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Game::Modules::Utilities {
namespace {

using namespace ScriptExtension;
using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, AShakeHoldsSixStepsJittersTenAndEndsAtRest) {
  // Two frames to each fixed step, so a shake that moved on every frame would be counted as too
  // many jitters.
  _frameTime = Seconds(Time::FIXED_STEP / 2);
  Object& target = Object::Create("Blocker");
  const Vec2 rest(3, 4);
  const auto shake = Shake(target, 0.3f, 0.1f, 0.1f, rest);
  RunFor(110ms);
  EXPECT_EQ(target.LocalPosition(), rest);
  int jitters = 0;
  for (Vec2 last = rest; !shake.IsDone(); RunFrames()) {
    // Compares the position of the frame before with the present one and stores the present one
    // for the next round. The frame that ends the shake leaves the loop uncounted.
    jitters += std::exchange(last, target.LocalPosition()) != target.LocalPosition();
    EXPECT_LE(Utility::GetDistance(last, rest), 0.1001f);
  }
  EXPECT_EQ(jitters, 10);
  EXPECT_EQ(target.LocalPosition(), rest);
}

TEST_F(UtilitiesTest, MotionsEndWithTheirTargetOrTheirToken) {
  Object& target = Object::Create("Target");
  Await(LerpPosition(target, 0.5f, {8, 0}, 0.1f));
  EXPECT_EQ(target.Position(), Vec2(8, 0));
  CancellationSource source;
  const auto glide = LerpLocalPosition(target, 0.1f, {0, 0}, 0.1f, source.Token());
  source.Cancel();
  EXPECT_THROW(Await(glide), Cancelled);
  // Far longer than the 100 ms allowed below, so it can end in time only through the loss of its
  // target. That is a normal end, whereas a cancelled token throws.
  const auto shake = Shake(target, 9, 0, 1, {0, 0});
  target.Destroy();
  EXPECT_NO_THROW(Await(shake, 100ms));
}

TEST_F(UtilitiesTest, AJumpHopsOverRisingGroundAndLandsExactly) {
  // The second pooled round can meet a tween that the first has given back.
  for (const bool pooled : {false, true, true}) {
    Object& target = Object::Create("Coin");
    const Tween jump = TweenHelper::TweenJump(target, {8, 4}, 10, 3, 1200ms, Ease::Linear, pooled);
    RunFor(600ms);
    // Half of the 1200 ms is the top of the second of three hops: x is 4, and y is the ground's 2
    // plus the height of 10.
    EXPECT_LT(Utility::GetDistance(target.Position(), {4, 12}), 0.9f);
    Await(jump.Finished());
    EXPECT_EQ(target.Position(), Vec2(8, 4));
  }
}

TEST_F(UtilitiesTest, AViewScrollsToItsTarget) {
  Object& canvas = Object::Create("Canvas");
  canvas.Add<Canvas>();
  auto& view = canvas.AddChild("View").Add<ScrollView>();
  RectOf(view).SetAnchoredPosition({30, 0});
  view.content = RectOf(view.GetObject().AddChild("Content"));
  view.content->SetSize({100, 1000});
  RectTransform& row = RectOf(view.content->GetObject().AddChild("Row"));
  row.SetAnchoredPosition({5, -200});
  // The offsets of the parents add up: 30 for the view and 5 for the row.
  EXPECT_NEAR(GetAnchoredPositionRelativeToCanvas(row).x, 35, 1e-3);
  ScrollTo(view, row, 200ms);
  RunFor(300ms);
  EXPECT_NEAR(view.VerticalNormalizedPosition(), 0.75f, 1e-4);
}

TEST_F(UtilitiesTest, VersionsCompareByNumberAndABetaComesBeforeItsRelease) {
  using enum VersionComparisonResult;
  // Missing parts count as zero, and numbers are compared as numbers, so 10 comes after 9 and
  // beta3 before beta10.
  const std::tuple<const char*, const char*, VersionComparisonResult> cases[] = {
      {"1.2", "1.2.0", Equal},
      {"1.10", "1.9", Greater},
      {"1.2-beta3", "1.2", Lesser},
      {"1.2", "1.2-beta", Greater},
      {"1.2-beta3", "1.2-beta10", Lesser},
      {"1.3-beta1", "1.2", Greater},
      {"1.x", "1.0.1", Lesser}};
  for (const auto& [a, b, expected] : cases)
    EXPECT_EQ(Utility::CompareVersions(a, b), expected) << a << ' ' << b;
}

TEST_F(UtilitiesTest, Texts) {
  // 3725 seconds are 62 minutes and 5 seconds: the minutes run on past 59. The form that takes a
  // duration shows hours and drops whole days, so 25 hours give 01.
  EXPECT_EQ(Utility::GetTime(3725, true), "62:05");
  EXPECT_EQ(Utility::GetTime(59, false), "00 59");
  EXPECT_EQ(Utility::GetTime(25h + 2min + 3s, true), "01:02:03");
  EXPECT_EQ(ConvertToLevelFormat(7, 3), "007");
  EXPECT_EQ(ConvertToLevelFormat(123, 2), "123");
  EXPECT_EQ(ConvertToLevelFormat(0, 3), "0000");
  EXPECT_EQ(UriExtensions::Append("https://host/", {"/a//", "b"}), "https://host/a/b");
}

TEST_F(UtilitiesTest, Arithmetic) {
  // The result takes the sign of the divisor, and a divisor of zero gives the number back.
  EXPECT_EQ(Utility::Mod(-1, 5), 4);
  EXPECT_EQ(Utility::Mod(1, -5), -4);
  EXPECT_EQ(Utility::Mod(3, 0), 3);
  EXPECT_TRUE(Utility::IsClosedTo(Color::WHITE, Color::BLACK, 0.1f));
  EXPECT_FALSE(Utility::IsClosedTo(Color::WHITE, Color::CLEAR, 0.1f));
  EXPECT_LT(FastDistance(Rotate({2, 1}, 90) - Vec2(-1, 2)), 1e-5f);
  // The 3D form turns about the z axis and sets z to 0.
  EXPECT_LT(FastDistance(Rotate(Vec3(2, 1, 7), 90) - Vec3(-1, 2, 0)), 1e-5f);
  EXPECT_EQ(Utility::GetSquaredDistance(Vec3(1, 2, 3), Vec3(1, 4, 7)), 20);
  EXPECT_EQ(Utility::GetDistance(Vec3(0, 3, 0), Vec3(0, 0, 4)), 5);
  // Slots are 8 + 2 = 10 apart, and four columns centred on 100 stand at 85, 95, 105 and 115. A
  // row of two starts at 85 on the left and 105 on the right; centred, it stands at 95 and 105.
  EXPECT_EQ(GetSlotPositionX(100, 4, 2, 0, 8, 2, SlotAlignment::MiddleLeft), 85);
  EXPECT_EQ(GetSlotPositionX(100, 4, 2, 0, 8, 2, SlotAlignment::LowerCenter), 95);
  EXPECT_EQ(GetSlotPositionX(100, 4, 2, 0, 8, 2, SlotAlignment::UpperRight), 105);
  EXPECT_EQ(GetSlotPositionY(100, 3, 0, 8, 2), 110);
}

TEST_F(UtilitiesTest, Picks) {
  std::array<int, 3> picked{};
  for (int draw = 0; draw < 400; ++draw) {
    // Built anew for each draw, because GetWeight turns the weights into running totals: {1, 0, 3}
    // becomes {1, 1, 4}.
    std::array weights{1, 0, 3};
    ++picked[Utility::GetWeight(weights)];
    ASSERT_EQ(weights, (std::array{1, 1, 4}));
  }
  // A weight of 1 in 4 should win about 100 of 400 draws; the margin is some four standard
  // deviations.
  EXPECT_NEAR(picked[0], 100, 35);
  EXPECT_EQ(picked[1], 0);
  EXPECT_EQ(ScriptExtension::Random(std::vector<int>()), 0);
  // Seeds whose first draw has the least and the greatest of the 24 bits that a fraction takes.
  for (const auto& [seed, end] : {std::pair{68341133u, -1.0f}, std::pair{14784396u, 1.0f}}) {
    ::Random::Seed(seed);
    EXPECT_EQ((Range{-1, 1}.Random()), end);
  }

  const auto magnitude = [](int number) { return std::abs(number); };
  // On a tie the first element wins, here and in MinBy.
  EXPECT_EQ(MaxBy(std::vector{1, -3, 3}, magnitude), -3);
  EXPECT_EQ(MinBy(std::vector{2, -1, 1}, magnitude), -1);
  EXPECT_THROW(MinBy(std::vector<int>(), magnitude), std::invalid_argument);
}

TEST_F(UtilitiesTest, ADayMayStartAtAnyHour) {
  const GameTime::DateTime today = std::chrono::local_days(std::chrono::year(2030) / 1 / 1);
  GameTime::TimeManager::OverwriteTime(today + 7h);
  EXPECT_TRUE(Utility::GetCurrentDayStart(6.5f) == today + 6h + 30min);
  // At 7:00 a day that starts at 8 has not begun, so the current one started yesterday at 8, 16
  // hours before midnight.
  EXPECT_TRUE(Utility::GetCurrentDayStart(8) == today - 16h);
  EXPECT_TRUE(Utility::HasNewDayArrived(today + 6h, 7));
  // A time exactly on the boundary already belongs to the new day.
  EXPECT_FALSE(Utility::HasNewDayArrived(today + 7h, 7));
  // The day starts 3600 seconds after midnight; at that very moment the next start is a full day
  // away, not zero.
  EXPECT_TRUE(TimeSpanTilNextDay(today + 1h, 3600) == 24h);
}

TEST_F(UtilitiesTest, AskingTheDeviceAndTheWeb) {
  Platform::GetHeadlessDevice().memoryMegabytes = 0;
  EXPECT_EQ(Utility::RAM(), 9999);
  const LoopbackServer up({.body = "page"});
  const LoopbackServer down({.status = 500});
  EXPECT_EQ(Await(Utility::GetData(up.Url())), "page");
  EXPECT_THROW(Await(Utility::GetData(down.Url())), std::runtime_error);
}

}  // namespace
}  // namespace Game::Modules::Utilities
