/*
 * Checks the measuring of lines through points, both by the free functions and by Polyline, which
 * can be extended and cut. Results are compared exactly rather than within a tolerance, so the
 * different ways of measuring must round alike.
 */
#include <gmock/gmock.h>

#include "engine/core/Polyline.h"

namespace {

using testing::ElementsAre;

// Lengths that do not add up exactly in floats.
const std::vector<Vec2> AWKWARD = {{0, 0}, {0.1f, 0.7f}, {3.3f, 0.2f}, {3.3f, 0.2f}, {-1.9f, 5.05f}};

TEST(PolylineTest, EveryMeasureOfTheSamePointsAgreesToTheLastBit) {
  const Polyline line(AWKWARD);
  EXPECT_EQ(PathLength(AWKWARD), line.Length());
  // These two points coincide, so the line between them adds nothing.
  EXPECT_EQ(line.DistanceOf(2), line.DistanceOf(3));

  const std::vector<Vec2Int> cells = {{0, 0}, {1, 2}, {4, 2}, {4, -3}};
  const std::vector<Vec2> centres(cells.begin(), cells.end());
  EXPECT_EQ(PathLength(cells), PathLength(centres));
  EXPECT_EQ(PathLength(std::vector<Vec2>{{5, 5}}), 0);
  EXPECT_EQ(PathLength(std::vector<Vec2>{}), 0);
}

TEST(PolylineTest, AWalkPassesOverEmptyLinesAndOvershootsOnlyBeforeTheStart) {
  const std::vector<Vec2> corner = {{0, 0}, {1, 0}, {1, 0}, {1, 3}};
  EXPECT_EQ(PointAtDistance(corner, 0.5f), Vec2(0.5f, 0));
  EXPECT_EQ(PointAtDistance(corner, 1), Vec2(1, 0));
  // One unit uses up the first line, the empty one is passed over, and the other unit goes up the
  // last.
  EXPECT_EQ(PointAtDistance(corner, 2), Vec2(1, 1));
  // A distance below 0 runs backwards along the first line, while one past the end stops at the
  // last point. Polyline::PointAt below stops at both ends.
  EXPECT_EQ(PointAtDistance(corner, -0.5f), Vec2(-0.5f, 0));
  EXPECT_EQ(PointAtDistance(corner, 9), Vec2(1, 3));
  EXPECT_EQ(PointAtDistance(std::vector<Vec2>{{2, 2}}, 1), Vec2(2, 2));
  EXPECT_EQ(PointAtDistance(std::vector<Vec2>{{2, 2}, {2, 2}, {4, 2}}, 0), Vec2(2, 2))
      << "An empty first line is passed over at its start too.";
}

TEST(PolylineTest, AMeasuredLineStopsAtItsEndsAndCutsWithItsCorners) {
  Polyline line(std::vector<Vec2>{{0, 0}, {2, 0}});
  line.Append({2, 2});
  EXPECT_EQ(line.PointAt(-1), Vec2(0, 0));
  EXPECT_EQ(line.PointAt(3), Vec2(2, 1));
  EXPECT_EQ(line.PointAt(7), Vec2(2, 2));

  std::vector<Vec2> stretch = {{9, 9}};
  // Cut replaces what the vector held, and keeps the corner at distance 2 between the two ends.
  line.Cut(1, 3, stretch);
  EXPECT_THAT(stretch, ElementsAre(Vec2(1, 0), Vec2(2, 0), Vec2(2, 1)));
  // A cut of no length gives one point, not two equal ones.
  line.Cut(2.5f, 2.5f, stretch);
  EXPECT_THAT(stretch, ElementsAre(Vec2(2, 0.5f)));
}

}  // namespace
