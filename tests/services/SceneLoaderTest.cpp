/*
 * Checks the order and timing of a scene switch, and how it ends when it is overtaken, fails or
 * loses its loader. No test but one calls LoadScene: the key given to the constructor is enough
 * for ActiveScene to wait on.
 */
#include "engine/assets/Catalogue.h"
#include "services/scene/SceneLoader.h"
#include "support/EngineTest.h"

namespace Game::Modules::Scene {
namespace {

class SceneLoaderTest : public EngineTest {
 protected:
  SceneLoaderTest() {
    Catalogue::AddScene(SceneKey::GAME, [](Object&) {});
  }
};

TEST_F(SceneLoaderTest, ShowingWaitsForTheLoadAndServesOneSwitch) {
  std::string heard;
  SceneLoader loader(SceneKey::GAME);
  // This assigns where the others append, so repeated progress reports leave one word, and a
  // report after the hiding would wipe out what was heard.
  loader.onSceneLoading = [&](SceneLoader&, float) { heard = "loading"; };
  loader.onLastSceneHidden = [&](SceneLoader&) { heard += " hidden"; };
  loader.onSceneLoaded = [&](SceneLoader&) { heard += " loaded"; };
  loader.onScenePresented = [&](SceneLoader&) { heard += " presented"; };
  const Task<> shown = loader.ActiveScene();
  RunUntil([] { return Scenes::Active().Name() == SceneKey::GAME; });
  const double activatedAt = Time::Now(Clock::Real);
  EXPECT_NEAR(activatedAt, 0.2, 0.02);

  // With game time stopped, the remaining wait of 0.2 seconds must run on the real clock.
  Time::SetScale(0);
  Await(shown);
  EXPECT_NEAR(Time::Now(Clock::Real) - activatedAt, 0.2, 0.02);
  EXPECT_EQ(heard, "loading hidden loaded presented");
  // The flag and the callbacks are reset after the switch, so a loader used again needs its
  // callbacks set anew.
  EXPECT_FALSE(loader.isSceneLoaded || loader.onSceneLoading || loader.onSceneLoaded ||
               loader.onLastSceneHidden || loader.onScenePresented);
}

TEST_F(SceneLoaderTest, ASecondLoadTakesThePlaceOfTheFirst) {
  Catalogue::AddScene(SceneKey::MENU, [](Object&) {});
  int hidden = 0;
  int loaded = 0;
  SceneLoader loader(SceneKey::GAME);
  loader.onLastSceneHidden = [&](SceneLoader&) { ++hidden; };
  loader.onSceneLoaded = [&](SceneLoader&) { ++loaded; };
  loader.LoadScene(SceneKey::MENU).Forget();
  Await(loader.ActiveScene());
  EXPECT_EQ(Scenes::Active().Name(), SceneKey::MENU);
  // The scene that was overtaken raises neither event.
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(loaded, 1);
}

TEST_F(SceneLoaderTest, ShowingEndsWhenTheSceneIsMissingOrTheLoaderDies) {
  SceneLoader missing("Nowhere");
  EXPECT_THROW(Await(missing.ActiveScene()), std::runtime_error);
  RunFor(300ms);
  // The error reaches the waiting caller and is also recorded, exactly once.
  EXPECT_EQ(TakeFailures().size(), 1u);

  // The loader is a temporary and dies at the end of this statement, before its task is awaited.
  const Task<> shown = SceneLoader(SceneKey::GAME).ActiveScene();
  EXPECT_THROW(Await(shown), Cancelled);
}

}  // namespace
}  // namespace Game::Modules::Scene
