/*
 * Checks the full-screen fade overlay by its opacity and by whether it catches a touch. The tests
 * start fades, let some of them overlap, and read the state between frames. The last one spoils
 * the template and then registers it again to see creation recover.
 */
#include "content/kit/KitContent.h"
#include "engine/assets/Catalogue.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/transition/Transitioner.h"
#include "support/EngineTest.h"

namespace DUZ::Transitioner {
namespace {

class KitTransitionerTest : public EngineTest {
 protected:
  KitTransitionerTest() { Game::MainGame::RegisterKit(); }

  static float Alpha() { return Scenes::Find<CanvasGroup>()->Alpha(); }
  // An overlay that lets touches through gives null here, just as no overlay does.
  static bool TakesTouches() { return Canvas::Pick(Vec2(Screen::Size()) / 2.0f) != nullptr; }
};

TEST_F(KitTransitionerTest, ItTakesTouchesFromTheStartOfInToTheEndOfOut) {
  Await(Transitioner::Out());
  Await(Transitioner::Init());
  EXPECT_FALSE(TakesTouches());
  // A fade of zero length is complete when the call returns; no frame runs before the opacity is
  // read.
  Transitioner::In(0s).Forget();
  EXPECT_EQ(Alpha(), 1);
  const Task<> out = Transitioner::Out();
  // Touches are still caught 400 ms into the fade out, and are let through once it has ended.
  RunFor(400ms);
  EXPECT_TRUE(TakesTouches());
  Await(out, 200ms);
  EXPECT_EQ(Alpha(), 0);
  EXPECT_FALSE(TakesTouches());
}

TEST_F(KitTransitionerTest, ThereIsOneOverlayAndItsNewestFadeWins) {
  Transitioner::Init().Forget();
  Await(Transitioner::In());
  EXPECT_EQ(PerRun<World>().Kept().ChildCount(), 1);
  Transitioner::Out().Forget();
  const Task<> in = Transitioner::In(100ms);
  // The overlay stood at 1 and no frame has run since, so this 0 shows that the new fade in starts
  // from clear.
  EXPECT_EQ(Alpha(), 0);
  RunFor(1s);
  EXPECT_TRUE(in.HasSucceeded());
  EXPECT_EQ(Alpha(), 1);
  EXPECT_TRUE(TakesTouches());
}

TEST_F(KitTransitionerTest, AMissingOrBrokenTemplateFails) {
  Catalogue::Remove("Transitioner");
  EXPECT_THROW(Await(Transitioner::In()), std::runtime_error);
  // This template exists but adds nothing to its object, which is a different failure from having
  // no template.
  Catalogue::AddTemplate("Transitioner", [](Object&) {});
  EXPECT_THROW(Await(Transitioner::In()), std::runtime_error);
  // A failed creation is not remembered: once the template is whole, the overlay comes.
  Game::MainGame::RegisterKit();
  Await(Transitioner::In(0s));
  EXPECT_EQ(Alpha(), 1);
}

}  // namespace
}  // namespace DUZ::Transitioner
