/*
 * Checks two small keyed stores. One combines the on and off votes of several sources for a thing,
 * and the other keeps typed values by name. Both give back the caller's default when they hold
 * nothing that fits.
 */
#include <gtest/gtest.h>

#include <utility>

#include "services/object_state/ObjectStateHandler.h"
#include "services/object_state/PropertyStatHandler.h"

namespace Game::Modules::ObjectState {
namespace {

enum class Door { Front };

TEST(ObjectStateTest, AThingIsOnUnlessASourceThatCountsHoldsItOff) {
  ObjectStateHandler states;
  int source = 0;
  states.SetState(Door::Front, true, "menu");
  states.SetState(Door::Front, false, &source);
  EXPECT_FALSE(states.GetState(Door::Front, true));
  EXPECT_FALSE(states.GetState(Door::Front, true, {std::string("menu")}));
  // The third argument lists sources to leave out. Without &source only the "menu" vote is left,
  // which is on; a pointer to const still names the same source.
  EXPECT_TRUE(states.GetState(Door::Front, false, {&std::as_const(source)}));
  EXPECT_TRUE(states.GetState(0, true)) << "A number is another key than an enumerator.";

  states.SetState(Door::Front, true, &source);
  EXPECT_TRUE(states.GetState(Door::Front, false));
  states.Clear();
  EXPECT_FALSE(states.GetState(Door::Front, false));
}

TEST(ObjectStateTest, APropertyKeepsTheTypeItWasMadeWith) {
  PropertyStatHandler stats;
  stats.Add("speed", 1);
  stats.Add(std::string("speed"), 2);
  stats.Add("speed", 3.5f);
  // The second Add replaced the 1, and the float was dropped because the entry is an int.
  EXPECT_EQ(stats.GetValue("speed", 0), 2);
  // Asking for another type than the stored one gives the default.
  EXPECT_EQ(stats.GetValue("speed", 9.0f), 9.0f);
  stats.Clear();
  EXPECT_EQ(stats.GetValue("speed", 7), 7);
}

}  // namespace
}  // namespace Game::Modules::ObjectState
