#pragma once

#include "content/theme/Widget.h"
#include "engine/tween/Motion.h"
#include "shell/panels/Panel.h"

namespace theme {

// How a panel comes and goes. A pop-up fades, springs its child "Content", and makes a sound.
enum class Entrance { AtOnce, Fade, PopUp };

void PreparePanel(Game::MainGame::Panel& panel, Entrance entrance);

// Makes `root` a panel that covers the screen and waits, inactive, to be shown.
template <std::derived_from<Game::MainGame::Panel> T>
T& AddPanel(Object& root, Entrance entrance = Entrance::PopUp) {
  T& panel = root.Add<T>();
  PreparePanel(panel, entrance);
  return panel;
}

// The part of a full-screen parent that neither a notch nor, if asked, the banner hides.
Widget<RectTransform> SafeBox(Object& parent, bool aboveBanner = true);

// Something swells and shrinks gently, for ever, to draw the eye.
Motion Breath(Handle<Object> object, float swell = 1.05f);
// Lets it breathe from now on.
void Breathe(Object& object, float swell = 1.05f);
// Turns something round and round.
void Spin(Object& object, Seconds turn = 14s);

}  // namespace theme
