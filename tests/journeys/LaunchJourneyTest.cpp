#include "journeys/Journey.h"

namespace {

class LaunchJourney : public Journey {};

TEST_F(LaunchJourney, AReturningPlayerReachesTheMainSceneWithTheirSave) {
  LaunchWith({.level = 20, .coins = 500});
  EXPECT_LT(State().time, 5);
  EXPECT_EQ(State().level, 20);
  EXPECT_EQ(State().resources->at("CoinToken"), 500);
}

}  // namespace
