#include "engine/scene/Object.h"
#include "shell/bootstrap/TwirlLogo.h"
#include "support/EngineTest.h"

namespace Game::MainGame {
namespace {

using TwirlLogoTest = EngineTest;

// A broken overlay may leave the transition without its look, but never the screen covered for good.
TEST_F(TwirlLogoTest, WithoutItsAnimatorItUncoversAtOnce) {
  TwirlLogo& logo = Object::Create("TwirlLogo").Add<TwirlLogo>();
  logo.Init();
  Await(logo.Trigger(0s));
  ASSERT_TRUE(logo.GetObject().IsActiveSelf());
  const Task<> release = logo.Release(0s);
  RunFrames();
  EXPECT_TRUE(release.IsDone());
  EXPECT_FALSE(logo.GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace Game::MainGame
