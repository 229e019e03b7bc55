#pragma once

namespace Platform {

// The canvas orders of the program, from the bottom up, in one list so that what lies over what is read in
// one place. It lies here because the outside services' own overlays take their places among the game's.
enum class CanvasLayer : int {
  // The scenes, and the panels that open on them.
  Scene = 0,
  // Above the panels, whose scrims would dim it, and below the transition.
  Confetti = 300,
  // The transition between scenes, and what the launch shows when it fails, just over it.
  Transition = 400,
  LaunchFailure = 410,
  // What is shown while an advertisement is awaited: over the transition, under the advertisement itself.
  WaitOverlay = 500,
  // The sparkle under a finger, over all of the game's own canvases.
  TouchEffect = 600,
  // The advertisements, which belong to the system, and the system's notices above them.
  BannerAd = 1000,
  FullScreenAd = 1001,
  Toast = 1002,
  // Over everything, advertisements too.
  Console = 2000,
};

}  // namespace Platform
