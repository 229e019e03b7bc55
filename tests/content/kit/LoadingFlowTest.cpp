/*
 * Runs the startup flow from the first object through the loading scene to the main scene,
 * watching the bar, the percentage and the fade. Launch stops before the loading screen has
 * started, which lets a test swap the services or weights that the flow will use. The services
 * defined here hang or throw on purpose. The last test feeds the progress aggregator directly,
 * without any scene.
 */
#include <gmock/gmock.h>

#include "content/kit/KitContent.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/CompletionSource.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/startup/InitLoader.h"
#include "foundation/startup/LoadingScreen.h"
#include "foundation/startup/ServiceManager.h"
#include "foundation/startup/WeightedAggregator.h"
#include "platform/device/HeadlessDevice.h"
#include "support/EngineTest.h"

namespace DUZ::Initialize {
namespace {

using Services::DummyService;
using Services::Service;
using Services::ServiceManager;
using testing::ElementsAre;
using testing::HasSubstr;

// Nothing here completes `never`, so the wait ends only if the caller gives up on it.
struct HangingService : Service {
  Task<> Initialize() override { return never.GetTask(); }
  void OnInitialize() override {}

  CompletionSource<> never;
};

// Initialize is no coroutine, so the exception leaves the call itself and does not arrive through
// a task.
struct ThrowingService : Service {
  Task<> Initialize() override { throw std::runtime_error("out of order"); }
  void OnInitialize() override {}
};

class LoadingFlowTest : public EngineTest {
 protected:
  LoadingFlowTest() { Register(); }

  // Kept apart from the constructor so that a test can register again after a relaunch.
  static void Register() {
    Game::MainGame::RegisterKit();
    Catalogue::AddScene("MainScene", [](Object&) {});
  }

  // Runs from a first scene until the loading screen stands, before it has started.
  Handle<LoadingScreen> Launch() {
    Object::Create("InitLoader").Add<InitLoader>();
    RunUntil([] { return Scenes::Active().Name() == "LoadingScene"; });
    return Scenes::Find<LoadingScreen>();
  }

  static bool IsInMainScene() { return Scenes::Active().Name() == "MainScene"; }
};

TEST_F(LoadingFlowTest, TheBarFillsThenTheMainSceneIsRevealedAndTheScreenGoes) {
  const auto screen = Launch();
  EXPECT_TRUE(Platform::GetHeadlessDevice().isFullyDrawn);
  const Handle root = screen->GetObject().Parent();
  const auto& group = screen->GetObject().Get<CanvasGroup>();
  RunFor(300ms);
  EXPECT_NEAR(screen->_fill->FillAmount(), 0.55, 0.05);
  EXPECT_EQ(group.Alpha(), 1);

  RunUntil(IsInMainScene, 300ms);
  EXPECT_EQ(screen->_percent->GetText(), "100%");
  RunFor(450ms);
  // Half the opacity is gone after 450 ms, and the screen blocks touches until it disappears
  // within the next 450 ms.
  EXPECT_NEAR(group.Alpha(), 0.5, 0.15);
  EXPECT_TRUE(group.BlocksRaycasts());
  RunFor(450ms);
  EXPECT_FALSE(screen || root);
  EXPECT_TRUE(ServiceManager::HasInstance());
}

TEST_F(LoadingFlowTest, TheRootOutlivesTheScreenWhileItHoldsSomethingElse) {
  const auto screen = Launch();
  const Handle root = screen->GetObject().Parent();
  // A second child makes the root still needed after the screen has gone.
  Object::Create("Other").SetParent(*root);
  RunFor(3s);
  EXPECT_TRUE(IsInMainScene());
  EXPECT_FALSE(screen);
  EXPECT_TRUE(root);
}

TEST_F(LoadingFlowTest, ServicesThatHangThrowOrDawdleDoNotHoldItUp) {
  const auto screen = Launch();
  auto& manager = *Scenes::Find<ServiceManager>();
  manager._services = {std::make_shared<HangingService>(), std::make_shared<ThrowingService>(),
                       std::make_shared<DummyService>()};
  RunFor(900ms);
  // While the first service hangs, the bar shows 30%, the scene's share. The later 77% fits two of
  // three services being over: 30 + 70 * 2 / 3 = 76.7.
  EXPECT_EQ(screen->_percent->GetText(), "30%");
  RunFor(900ms);
  EXPECT_EQ(screen->_percent->GetText(), "77%");
  EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("out of order")));

  RunUntil(IsInMainScene, 600ms);
  // The main scene does not wait for the slow service, which still runs on and reports success
  // afterwards.
  EXPECT_EQ(Logged("Dummy Init success"), 0);
  RunFor(2s);
  EXPECT_EQ(Logged("Dummy Init success"), 1);
  EXPECT_EQ(manager.GetService<DummyService>(), manager._services[2].get());
}

// The scene is loaded and held back at once, so the bar rests at the scene's share while a service hangs.
TEST_F(LoadingFlowTest, ThePercentageRoundsHalvesToTheEvenNeighbour) {
  // The weights add up to 8. With 7 for the services the scene's share is 1/8, or 12.5%, which
  // goes down to 12; with 5 it is 3/8, or 37.5%, which goes up to 38. Rounding halves up would
  // fail the first case, and cutting them off the second.
  for (const auto& [servicesWeight, shown] : {std::pair{7.0f, "12%"}, {5.0f, "38%"}}) {
    const auto screen = Launch();
    auto hanging = std::make_shared<HangingService>();
    // The long limit keeps the service hanging well past the 2 s run below.
    hanging->timeOutSec = 60;
    Scenes::Find<ServiceManager>()->_services = {hanging};
    screen->servicesWeight = servicesWeight;
    screen->sceneWeight = 8 - servicesWeight;
    RunFor(2s);
    EXPECT_EQ(screen->_percent->GetText(), shown);
    Relaunch();
    Register();
  }
}

TEST_F(LoadingFlowTest, TheScreenStaysWhenTheMainSceneIsMissing) {
  Catalogue::Remove("MainScene");
  const auto screen = Launch();
  RunFor(3s);
  EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("LoadScene failed: MainScene")));
  EXPECT_EQ(screen->GetObject().Get<CanvasGroup>().Alpha(), 1);
}

TEST_F(LoadingFlowTest, DestroyingTheScreenEndsItsFlow) {
  const auto screen = Launch();
  // Launch returns before the screen has started, so these frames let the flow begin before it is
  // cut off.
  RunFrames();
  screen->GetObject().Destroy();
  RunFor(3s);
  EXPECT_FALSE(IsInMainScene());
}

TEST_F(LoadingFlowTest, ReportsAreWeightedClampedAndDeliveredLater) {
  std::vector<float> values;
  WeightedAggregator aggregator([&](float value) { values.push_back(value); });
  // A negative weight counts as zero, and a total weight of zero gives 0 instead of a division by
  // zero.
  const ProgressReceiver weightless = aggregator.CreateChild(-5);
  EXPECT_EQ(aggregator.Value(), 0);
  const ProgressReceiver light = aggregator.CreateChild(1);
  const ProgressReceiver heavy = aggregator.CreateChild(3);
  light(7);
  heavy(0.5f);
  weightless(1);
  EXPECT_TRUE(values.empty());
  RunFrames();
  // The 7 is clamped to 1, so the first value is 1 * 1 / 4 = 0.25. The second adds 3 * 0.5, giving
  // 2.5 / 4 = 0.625. The weightless report changes nothing but is still delivered.
  EXPECT_THAT(values, ElementsAre(0.25f, 0.625f, 0.625f));
}

}  // namespace
}  // namespace DUZ::Initialize
