/*
 * Checks how long a singleton component lives, which depends on how it came to be the instance.
 * One that reaches its own start outlives a scene change, while one adopted or created by Instance
 * ends with its scene.
 */
#include "engine/assets/Catalogue.h"
#include "foundation/patterns/MonoSingleton.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

struct Keeper : MonoSingleton<Keeper> {
  void OnStart() override { ++starts; }

  int starts = 0;
};

class MonoSingletonTest : public EngineTest {
 protected:
  void ChangeScene() {
    Catalogue::AddScene("Next", [](Object&) {});
    Scenes::Load("Next");
    RunFrames(3);
  }
};

TEST_F(MonoSingletonTest, OneLeftAloneUntilItsStartLastsAndLaterOnesRemoveThemselves) {
  const Handle first = &Object::Create("First").Add<Keeper>();
  // Current only looks. Instance would adopt the component before its start, and it would then end
  // with its scene.
  EXPECT_EQ(Keeper::Current(), nullptr);
  ChangeScene();
  const Handle second = &Object::Create("Second");
  second->Add<Keeper>();
  RunFrames();
  // The handle is to the object, so the whole object went and not just its second Keeper.
  EXPECT_FALSE(second);
  EXPECT_EQ(first, &Keeper::Instance());
  EXPECT_EQ(first->starts, 1);
}

TEST_F(MonoSingletonTest, OneFoundBeforeItsStartIsNotStartedAndEndsWithItsScene) {
  Keeper& placed = Object::Create("Placed").Add<Keeper>();
  EXPECT_EQ(&Keeper::Instance(), &placed);
  RunFrames();
  EXPECT_EQ(placed.starts, 0);
  ChangeScene();
  EXPECT_FALSE(Keeper::HasInstance());
}

TEST_F(MonoSingletonTest, OneMadeOnDemandIsStartedAtOnceAndEndsWithItsScene) {
  Keeper& made = Keeper::Instance();
  EXPECT_EQ(made.GetObject().Name(), "Keeper_AutoCreated");
  // No frame has run yet, so Instance itself called OnStart.
  EXPECT_EQ(made.starts, 1);
  RunFrames();
  EXPECT_EQ(made.starts, 1);
  ChangeScene();
  EXPECT_FALSE(Keeper::HasInstance());
}

}  // namespace
}  // namespace Game
