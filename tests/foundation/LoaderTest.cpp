/*
 * Checks asset lookup and the life of a scene loader: preloading, activation, hooks and failure.
 * The fixture registers one scene, one template and one text, and the tests add broken or late
 * entries to the catalogue. Await runs a task to its end and passes on its exception, whereas
 * LoadAndPresent returns nothing to wait for, so its failures are read with TakeFailures.
 */
#include <gmock/gmock.h>

#include "foundation/loader/AssetLoader.h"
#include "foundation/loader/SceneLoader.h"
#include "support/EngineTest.h"

namespace DUZ::Loader {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LoaderTest : public EngineTest {
 protected:
  LoaderTest() {
    Catalogue::AddScene("Garden", [](Object&) {});
    Catalogue::AddTemplate("Tile", [](Object&) {});
    Catalogue::Add<TextAsset>("note", [] { return TextAsset{"hello"}; });
  }

  // The text is taken by value because the coroutine keeps its parameters while it waits, when the
  // caller's argument may be gone.
  Task<> Note(std::string what, Seconds pause) {
    _heard.push_back(what);
    if (pause > 0s) co_await RealDelay(pause);
  }

  void Listen(SceneLoader::Hook& hook, std::string what, Seconds pause = 0s) {
    hook.Subscribe({}, [=, this](SceneLoader&) { return Note(what, pause); });
  }

  std::vector<std::string> _heard;
};

TEST_F(LoaderTest, WhatIsMissingIsLoggedAndGivesNull) {
  Catalogue::AddText("lost", "no/such/file");
  EXPECT_EQ(Await(AssetLoader::GetAssetAsync<TextAsset>("note"))->text, "hello");
  // Three ways to be missing: no entry, an entry of another type, and an entry whose file does not
  // exist.
  for (const std::string address : {"absent", "Tile", "lost"}) {
    EXPECT_EQ(Await(AssetLoader::GetAssetAsync<TextAsset>(address)), nullptr);
    EXPECT_EQ(Logged("TextAsset not found at path: " + address), 1);
  }
  EXPECT_EQ(Await(AssetLoader::InstantiateObj("Tile"))->Parent(), &Scenes::Active());
  EXPECT_FALSE(Await(AssetLoader::InstantiateObj("absent")));
  EXPECT_EQ(Logged("Failed to instantiate object at path: absent"), 1);

  // Nothing is missing when nobody wants it any longer.
  Catalogue::Add<TextAsset>("unwanted", []() -> TextAsset { throw Cancelled(); });
  EXPECT_THROW(Await(AssetLoader::GetAssetAsync<TextAsset>("unwanted")), Cancelled);
  EXPECT_EQ(Logged("unwanted"), 0);
}

TEST_F(LoaderTest, ResourcePathsLoseTheirExtensionAndAMissingTemplateFails) {
  const ResourcesAssetLoader loader;
  Object& parent = Object::Create("Parent");
  // The extension is removed wherever it occurs, not just at the end: "no" and "te" remain and
  // make "note".
  EXPECT_TRUE(Await(loader.LoadAssetAsync<TextAsset>("no.templatete.template")));
  EXPECT_EQ(Await(loader.InstantiateObjAsync("Tile.template", &parent))->Parent(), &parent);
  // Unlike AssetLoader, which logs and gives null, this loader throws.
  EXPECT_THROW(Await(loader.InstantiateObjAsync("absent", &parent)), std::runtime_error);
}

TEST_F(LoaderTest, APreloadedSceneIsHeldBackAndIsNotLoadedTwice) {
  SceneLoader loader("Garden");
  std::vector<float> progress;
  loader.OnSceneLoading.Subscribe({}, [&](SceneLoader&, float value) { progress.push_back(value); });
  Await(loader.PreloadAsync());
  // These frames give the scene a chance to become active, which it must not take before
  // ActivateAsync.
  RunFrames(5);
  EXPECT_EQ(progress.front(), 0);
  EXPECT_EQ(progress.back(), 1);
  EXPECT_NE(Scenes::Active().Name(), "Garden");
  EXPECT_THAT([&] { Await(loader.PreloadAsync()); },
              ThrowsMessage<std::logic_error>("Already loading/loaded."));

  Await(loader.DisposeAsync());
  progress.clear();
  // A disposed loader can still activate its scene, but the listener from before hears no
  // progress.
  Await(loader.ActivateAsync());
  EXPECT_EQ(Scenes::Active().Name(), "Garden");
  EXPECT_TRUE(progress.empty());
}

TEST_F(LoaderTest, HooksRunInOrderAndThePauseIsRealTime) {
  Time::SetScale(0);
  SceneLoader loader("Garden", SceneMode::Single, true);
  // Only the last subscriber's task is waited for, so this hour does not delay the scene.
  Listen(loader.OnSceneLoaded, "not awaited", 1h);
  Listen(loader.OnSceneLoaded, "loaded", 1s);
  Listen(loader.OnLastSceneHidden, "hidden");
  Listen(loader.OnScenePresented, "presented");
  loader.LoadAndPresent();
  RunUntil([&] { return _heard.size() == 3; });
  const double hiddenAt = Time::Now(Clock::Real);
  EXPECT_GT(hiddenAt, 1);
  RunUntil([&] { return loader.IsActivated(); });
  // The loader pauses 0.2 s between hiding the last scene and activating the new one, by the real
  // clock, as the time scale is 0.
  EXPECT_NEAR(Time::Now(Clock::Real) - hiddenAt, 0.2, 0.02);
  EXPECT_THAT(_heard, ElementsAre("not awaited", "loaded", "hidden", "presented"));
}

TEST_F(LoaderTest, AFailedPresentationUnloadsButACancelledOneIsQuiet) {
  SceneLoader loader("Late");
  loader.LoadAndPresent();
  RunFrames(5);
  EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("LoadScene failed: Late")));

  Catalogue::AddScene("Late", [](Object&) {});
  CancellationSource wanted;
  // The same loader is used again, so the failed attempt must not have left it marked as loading.
  loader.LoadAndPresent(wanted.Token());
  wanted.Cancel();
  RunFrames(5);
  EXPECT_FALSE(loader.IsLoaded());
}

TEST_F(LoaderTest, ASceneThatCannotBeBuiltFailsItsActivation) {
  Catalogue::AddScene("Ruin", [](Object&) { throw std::runtime_error("fallen"); });
  SceneLoader loader("Ruin");
  EXPECT_THROW(Await(loader.ActivateAsync()), std::runtime_error);
  EXPECT_FALSE(loader.IsActivated());
  // The builder's error is reported as a failure as well as thrown to the caller.
  EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("fallen")));
}

}  // namespace
}  // namespace DUZ::Loader
