/*
 * Checks how many particles a ParticleSystem emits, how they move and when a play ends, and then
 * that they are drawn. Time is advanced by frames of the test engine, and the drawing is judged by
 * counting vertices in the frame that is built. ParticleRenderer draws the system in the world and
 * ParticleGraphic within a canvas.
 */
#include "engine/animation/ParticleGraphic.h"
#include "engine/animation/ParticleRenderer.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"
#include "support/SeenVertices.h"

namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, ItPlaysUntilTheLastParticleIsGoneAndCanPlayAgain) {
  auto& system = Object::Create("Effect").Add<ParticleSystem>(
      ParticleSettings{.duration = 1s, .burst = 5, .rate = 10, .lifetime = {2, 2}, .gravity = {0, -2}});
  for (int pass = 0; pass < 2; ++pass) {
    RunFrames(2);
    system.Play();
    RunFor(1500ms);
    // The burst of 5 and one second at 10 per second make 15, and none has yet reached its age of
    // two seconds.
    ASSERT_EQ(system.Particles().size(), 15u);
    // A fall from rest covers half of 2 times 1.5 squared, which is 2.25. The tolerance allows for
    // movement in whole frames.
    EXPECT_NEAR(system.Particles()[0].position.y, -2.25f, 0.05f);
    // The last particle is emitted at about one second and lives for two, so all are gone by 3.1
    // seconds.
    RunFor(1600ms);
    EXPECT_FALSE(system.IsPlaying());
  }

  system.Play();
  system.Stop();
  RunFor(1s);
  // Stop ends the emission but lets the burst live out its time.
  EXPECT_EQ(system.Particles().size(), 5u);
  system.GetObject().SetActive(false);
  EXPECT_FALSE(system.IsPlaying());

  // Frames that overshoot the end emit no more than the play's rate allows.
  _frameTime = 300ms;
  system.GetObject().SetActive(true);
  system.Play();
  // Four frames make 1.2 seconds, but the rate counts for just the one second of the play: 15
  // particles, not 17.
  RunFrames(4);
  EXPECT_EQ(system.Particles().size(), 15u);
}

TEST_F(ParticleSystemTest, ItIsDrawnInTheWorldAndInACanvas) {
  Object::Create("Camera").Add<Camera>();
  Object& canvas = Object::Create("Canvas");
  canvas.Add<Canvas>();
  const ParticleSettings settings{.burst = 3, .sprites = {Sprite("ui/confetti")}};
  Object& inWorld = Object::Create("Effect");
  inWorld.Add<ParticleSystem>(settings).Play();
  inWorld.Add<ParticleRenderer>();
  EXPECT_EQ(SeenVertices(Drawing::BuildFrame()).size(), 3u * 4);

  Object& inCanvas = canvas.AddChild("Effect");
  inCanvas.Add<ParticleSystem>(settings).Play();
  inCanvas.Add<ParticleGraphic>();
  // Each particle is drawn with four vertices, and the three in the world are still drawn beside
  // those in the canvas.
  EXPECT_EQ(SeenVertices(Drawing::BuildFrame()).size(), 6u * 4);
}

}  // namespace
