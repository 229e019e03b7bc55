#pragma once

#include <string>

#include "services/transition/TransitionUI.h"

class SkeletonGraphic;

namespace Game::MainGame {

class AnimatorHandler;

// The transition's look: the logo, which comes alive only in the first transition of a run.
class TwirlLogo : public Modules::Transition::TransitionUI {
 public:
  static constexpr const char* DEACTIVE_EVENT = "Deactive";
  static constexpr const char* CLOSE_TRIGGER = "Close";
  // In the settings it is 1 until the first transition idles. In the animator it is an Idling.
  static constexpr const char* IS_START = "isStart";

  enum Idling { Closed, First, Later };

  void Init() override;
  Task<> Trigger(Seconds fadeInDuration) override;
  // Ends at once; the closing animation runs on.
  Task<> Release(Seconds fadeOutDuration) override;

  void AppearLogo();
  // For the animator to call when it has covered the screen.
  void IdleAnim();

  // Filled by the template.
  Handle<SkeletonGraphic> logoAnimation;

 private:
  void OnAnimationEvent(const std::string& name);
  void SetIdling(Idling idling);

  bool _appearOnce = true;
  bool _playAppearAnim = true;
  Handle<AnimatorHandler> _animator;
  CancellationSource _listening;
};

}  // namespace Game::MainGame
