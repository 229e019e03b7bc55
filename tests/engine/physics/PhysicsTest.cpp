/*
 * Checks rays and picks against paths and circles, mostly on small layouts whose answers can be
 * worked out by hand. Shapes are made through AddPath and AddCircle, each on an object of its own,
 * and FirstHit gives the collider that a ray meets first. The last test compares the grid with
 * asking every segment in turn, over random shapes and rays.
 */
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

namespace {

using PhysicsTest = EngineTest;

PathCollider& AddPath(const std::vector<Vec2>& points, float radius = 0) {
  auto& collider = Object::Create("Path").Add<PathCollider>(radius);
  collider.SetPoints(points);
  return collider;
}

CircleCollider& AddCircle(Vec2 center, float radius) {
  Object& object = Object::Create("Circle");
  object.SetPosition(center);
  return object.Add<CircleCollider>(radius);
}

const Collider* FirstHit(Vec2 origin, Vec2 direction, const ColliderFilter& filter = {}) {
  const auto hit = Physics::Raycast(origin, direction, filter);
  return hit ? hit->collider : nullptr;
}

TEST_F(PhysicsTest, RaysMeetAThinPathAlongAndAcrossIt) {
  // The first points lie on one line, with a joint at a third that a float can only round, so a
  // ray along the path runs through several segments at once.
  AddPath({{4, 0}, {4 + 1 / 3.0f, 0}, {5, 0}, {8, 0}, {8, 3}, {9, 4}});
  struct Case {
    const char* what;
    Vec2 origin, direction;
    std::optional<Vec2> point;
  };
  // Directions need not have a length of one, as (-2, 0) and (-1, -1) show, and a zero direction
  // meets nothing even from on the path.
  for (const Case& each : std::vector<Case>{
           {"along", {-50, 0}, {1, 0}, Vec2(4, 0)},
           {"along, from the other end", {30, 0}, {-2, 0}, Vec2(8, 0)},
           {"along a diagonal", {12, 7}, {-1, -1}, Vec2(9, 4)},
           {"across", {6, -9}, {0, 1}, Vec2(6, 0)},
           {"across its very end", {4, 5}, {0, -1}, Vec2(4, 0)},
           {"from on it", {6, 0}, {0, 1}, Vec2(6, 0)},
           {"away", {3, 0}, {-1, 0}, std::nullopt},
           {"in the next lane", {0, -1}, {1, 0}, std::nullopt},
           {"with no direction", {6, 0}, {0, 0}, std::nullopt},
       }) {
    const auto hit = Physics::Raycast(each.origin, each.direction);
    ASSERT_EQ(hit.has_value(), each.point.has_value()) << each.what;
    if (hit) EXPECT_LT(glm::distance(hit->point, *each.point), 0.01f) << each.what;
  }
}

TEST_F(PhysicsTest, HitsComeNearestFirstAndPassOverWhatIsFilteredOut) {
  const Collider& far = AddCircle({20, 0}, 0.5f);
  const Collider& winding = AddPath({{9, -1}, {9, 1}, {15, 1}, {15, -1}}, 0.25f);
  AddCircle({2, 0}, 0.5f).layer = IGNORE_RAYCAST_LAYER;

  const auto hits = Physics::RaycastAll({0, 0}, {1, 0});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, &winding);
  // The path begins at 9 less its radius of 0.25, and the circle at 20 less 0.5. The ray crosses
  // the path at 9 and again at 15, yet the path is one hit. The circle at 2 is passed over for its
  // layer.
  EXPECT_FLOAT_EQ(hits[0].distance, 8.75f);
  EXPECT_FLOAT_EQ(hits[1].distance, 19.5f);
  EXPECT_EQ(Physics::Raycast({20, 0.2f}, {0, 1})->distance, 0)
      << "A ray from inside a circle meets it at once.";
  EXPECT_EQ(FirstHit({0, 0}, {1, 0}, {.ignore = [&](const Collider& each) { return &each == &winding; }}),
            &far);
}

TEST_F(PhysicsTest, ACollidersPlaceFollowsItsObjectAndEndsWithIt) {
  Collider& circle = AddCircle({5, 0}, 0.5f);
  Object& parent = Object::Create("Parent");
  circle.GetObject().SetParent(parent);
  for (float lane : {10.0f, -30.0f}) {
    parent.SetPosition({0, lane});
    // The first ray makes sure that the circle has left its old place, the second that it is found
    // at the new one.
    EXPECT_EQ(FirstHit({0, 0}, {1, 0}), nullptr);
    EXPECT_EQ(FirstHit({0, lane}, {1, 0}), &circle);
  }

  circle.SetEnabled(false);
  EXPECT_EQ(FirstHit({0, -30}, {1, 0}), nullptr);
  circle.SetEnabled(true);
  EXPECT_EQ(FirstHit({0, -30}, {1, 0}), &circle);

  // No ray is cast between this move and the end of the object, so neither the old lane nor the
  // new one may still hold the circle.
  parent.SetPosition({0, 0});
  parent.Destroy();
  RunFrames();
  EXPECT_EQ(FirstHit({0, 0}, {1, 0}), nullptr);
  EXPECT_EQ(FirstHit({0, -30}, {1, 0}), nullptr);
}

TEST_F(PhysicsTest, HalfACellOfReachTakesExactlyTheTouchesOnThePathsCells) {
  Collider& ending = AddPath({{-2, 0}, {0, 0}});
  Collider& passing = AddPath({{1, -1}, {1, 1}});
  ending.SetTouchReach(0.5f);
  passing.SetTouchReach(0.5f);

  // The reach is a square around each cell: (0.49, 0.49) is about 0.69 away from the path's end,
  // yet it is within half a cell on both axes.
  EXPECT_EQ(Physics::Pick({0.49f, 0.49f}), &ending);
  EXPECT_EQ(Physics::Pick({-2.49f, -0.49f}), &ending);
  EXPECT_EQ(Physics::Pick({0.51f, 0}), &passing);
  EXPECT_EQ(Physics::Pick({0, 0.51f}), nullptr);
  // A touch reach counts for picking only. The ray passes within 0.3 of the first path and meets
  // the second, which it really crosses.
  EXPECT_EQ(FirstHit({-5, 0.3f}, {1, 0}), &passing);
}

TEST_F(PhysicsTest, TheGridFindsWhatAskingEveryShapeFinds) {
  const auto anywhere = [] { return Random::InsideUnitCircle() * 25.0f; };
  std::vector<Segment> segments;
  for (int i = 0; i < 60; ++i) {
    const Vec2 from = anywhere();
    segments.push_back({from, from + Random::InsideUnitCircle() * 6.0f});
    AddPath({from, segments.back().to}, 0.2f);
  }
  for (int i = 0; i < 500; ++i) {
    // Rays start up to 37.5 from the middle and shapes end within 31, so some rays come from
    // outside them all.
    const Ray ray{anywhere() * 1.5f, Normalized(anywhere())};
    std::vector<float> expected;
    for (const Segment& segment : segments) {
      if (const auto distance = Geometry::Reach(ray, segment, 0.2f)) expected.push_back(*distance);
    }
    ASSERT_EQ(Physics::RaycastAll(ray.origin, ray.direction).size(), expected.size());
    // With no hit there is no nearest distance to compare.
    if (expected.empty()) continue;
    ASSERT_NEAR(Physics::Raycast(ray.origin, ray.direction)->distance, std::ranges::min(expected), 1e-2f);
  }
}

}  // namespace
