/*
 * Checks how a Skeleton plays clips on its bones, how faulty data is refused, and how the shipped
 * skeletons load and are drawn. A small skeleton in JSON serves most tests: a hand hangs ten units
 * out on an arm, one clip moves the hand and another turns and fades the arm. The tests queue or
 * play clips, let time pass and read the hand's pose, which also shows what it takes over from the
 * arm.
 */
#include <gmock/gmock.h>

#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/assets/AssetFiles.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"
#include "support/SeenVertices.h"

namespace {

class SkeletonTest : public EngineTest {
 protected:
  // Four such frames make up each step of 500 ms in the loop test, so its samples fall on frame
  // boundaries.
  SkeletonTest() { _frameTime = 125ms; }

  Vec2 Hand() { return _skeleton.PoseOf("hand").placement.origin; }

  const SkeletonData _data = SkeletonData::Parse(R"({
    "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "x": 10}],
    "clips": {
      "reach": {"duration": 3, "bones": {"hand": {"x": [[1, 10, "linear"], [2, 30]]}}},
      "raise": {"duration": 1, "bones": {"arm": {"rotation": 90, "alpha": [[0, 1, "step"], [1, 0.5]]}}}}})");
  Skeleton _skeleton{_data};
};

TEST_F(SkeletonTest, ALoopMovesAgainAfterEachStillStretch) {
  _skeleton.Play("reach", true);
  // One sample is taken every half second of a clip that lasts three. The hand rests at 10 until 1
  // s, passes 20 at 1.5 s and rests at 30 from 2 s, and the seventh sample is the start of the
  // next round.
  for (float x : {10, 10, 10, 20, 30, 30, 10, 10, 10, 20}) {
    EXPECT_FLOAT_EQ(Hand().x, x) << "at " << Time::Now();
    RunFor(500ms);
  }
}

TEST_F(SkeletonTest, QueuedClipsWaitTheirTurnAndTheLastPoseStaysUntilTheTrackIsCleared) {
  // The delay puts "reach" between 2 and 5 seconds, and "raise" follows it. Until then no clip is
  // current and the bones are at rest.
  _skeleton.Queue("reach", false, 2s);
  _skeleton.Queue("raise", false);
  EXPECT_EQ(_skeleton.CurrentClip(), "");
  EXPECT_EQ(Hand(), Vec2(10, 0));
  // At 4.5 seconds "reach" is 2.5 seconds in, past its last key, and holds 30.
  RunFor(4500ms);
  EXPECT_EQ(Hand(), Vec2(30, 0));

  RunFor(1s);
  EXPECT_EQ(_skeleton.CurrentClip(), "raise");
  // The quarter turn of the arm carries the hand from (10, 0) to (0, 10). The 30 from "reach" is
  // gone, since "raise" does not move the hand.
  EXPECT_NEAR(Hand().y, 10, 1e-4f);
  // A step key holds its value up to the next key, so the alpha is still 1 halfway through and
  // drops to 0.5 at the end.
  EXPECT_EQ(_skeleton.PoseOf("hand").alpha, 1);
  RunFor(5s);
  EXPECT_EQ(_skeleton.PoseOf("hand").alpha, 0.5f);

  _skeleton.ClearTrack();
  EXPECT_EQ(Hand(), Vec2(10, 0));
}

TEST_F(SkeletonTest, AFaultyFileIsRefusedByName) {
  // Wraps a clip in an otherwise valid skeleton, so that the clip alone can be at fault.
  const auto withClip = [](std::string clip) {
    return R"({"bones": [{"name": "a"}], "clips": {"c": )" + clip + "}}";
  };
  for (const auto& [json, fault] : std::vector<std::pair<std::string, std::string>>{
           {R"({"bones": [{"name": "a", "parent": "a"}], "clips": {}})", "no bone \"a\""},
           {withClip(R"({"duration": 0, "bones": {}})"), "takes no time"},
           {withClip(R"({"duration": 1, "bones": {"a": {"size": 2}}})"), "no property \"size\""},
           {withClip(R"({"duration": 1, "bones": {"a": {"x": [[1, 0], [0, 1]]}}})"), "out of order"},
       }) {
    EXPECT_THAT([&] { SkeletonData::Parse(json); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(fault)));
  }
  EXPECT_THROW(_skeleton.Play("dance", true), std::runtime_error);
}

TEST_F(SkeletonTest, EveryShippedSkeletonLoadsAndOnlyItsVisibleBonesAreDrawn) {
  for (const std::string& name : AssetFiles::List("animations"))
    EXPECT_NO_THROW(SkeletonData::Load(name)) << name;

  Object::Create("Camera").Add<Camera>();
  Skeleton& head = Object::Create("Head").Add<SkeletonRenderer>("snake_head").skeleton;
  const std::size_t atRest = SeenVertices(Drawing::BuildFrame()).size();
  head.Play("dizzy", true);
  // The clip shows something that is not drawn at rest.
  EXPECT_GT(SeenVertices(Drawing::BuildFrame()).size(), atRest);
  // Back at rest, the emptied skin is all that differs from the first count, and it accounts for
  // exactly one sprite of four vertices.
  head.ClearTrack();
  head.SetSkin("head", {});
  EXPECT_EQ(SeenVertices(Drawing::BuildFrame()).size(), atRest - 4);
}

}  // namespace
