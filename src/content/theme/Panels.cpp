/*
 * Gives panels their entrance and offers the endless motions that draw the eye. PreparePanel works
 * in steps, each entrance adding to the one before: none, then a fade, then a spring and sounds.
 */
#include "content/theme/Panels.h"

#include "engine/tween/IdleAnimation.h"
#include "shell/panels/UIPanelAnimationHandler.h"
#include "shell/widgets/SafeAreaHandler.h"

namespace theme {

using namespace Game::MainGame;

void PreparePanel(Panel& panel, Entrance entrance) {
  Object& root = Place(panel.GetObject()).Stretch().Hidden();
  if (entrance == Entrance::AtOnce) return;

  auto& clips = root.Add<UIPanelAnimationHandler>().clips;
  clips.push_back(std::make_shared<FadeUIAnimation>(Curve{{0, 0, 10}, {0.2f, 1}}));
  if (entrance == Entrance::Fade) return;

  // The scale starts at 0.6, overshoots to 1.06 at 0.16 and settles at 1 by 0.28.
  clips.push_back(std::make_shared<PopUpUIAnimation>(Curve{{0, 0.6f, 5}, {0.16f, 1.06f}, {0.28f, 1}}));
  panel.openSFX = {"popup_open"};
  panel.closeSFX = {"popup_close"};
}

Widget<RectTransform> SafeBox(Object& parent, bool aboveBanner) {
  const auto box = Box(parent, "SafeArea").Stretch();
  box.Add<SafeAreaHandler>().offsetForAd = aboveBanner;
  return box;
}

Motion Breath(Handle<Object> object, float swell) {
  // One way takes 700 ms, so a whole breath takes 1.4 s.
  return Motion::Scale(object, swell, 700ms, Ease::InOutSine).Yoyo(Motion::FOREVER);
}

void Breathe(Object& object, float swell) { object.Add<IdleAnimation>(Breath(object, swell)); }

void Spin(Object& object, Seconds turn) {
  // A full turn at an even pace ends where it began, so the repeats join without a jerk.
  object.Add<IdleAnimation>(Motion::Rotate(object, -360, turn, Ease::Linear).Repeat(Motion::FOREVER));
}

}  // namespace theme
