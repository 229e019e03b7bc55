/*
 * Checks which whole numbers Random::Range can return, by drawing often enough that missing one of
 * three is all but impossible.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace {

class RandomTest : public EngineTest {};

TEST_F(RandomTest, AWholeNumberIsDrawnFromTheFirstEndUpToTheSecondEitherWayRound) {
  // The first end is included and the second is not, so 4 to 1 gives 4, 3 and 2. Equal ends give
  // that number.
  for (const auto& [min, max, drawn] :
       {std::tuple{1, 4, std::set{1, 2, 3}}, std::tuple{4, 1, std::set{4, 3, 2}},
        std::tuple{-2, -2, std::set{-2}}}) {
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(Random::Range(min, max));
    EXPECT_EQ(seen, drawn) << min << " to " << max;
  }
}

}  // namespace
