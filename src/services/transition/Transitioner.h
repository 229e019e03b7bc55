#pragma once

#include "foundation/patterns/MonoSingleton.h"
#include "services/transition/TransitionUI.h"

class Image;

namespace Game::Modules::Text {
class TextHandler;
}

namespace Game::Modules::Transition {

// Covers the screen before a level or a scene changes, if asked with a caption and a progress bar.
class Transitioner : public MonoSingleton<Transitioner> {
 public:
  // The caption's key in the string table.
  static constexpr const char* LOADING = "transition.loading";
  static constexpr const char* DOT = ".";

  void Init() { _block->Init(); }
  // Ends when the screen is covered, or at once if it has been triggered already. An overlay that is closing
  // covers the screen again.
  Task<> Trigger(bool showLoading);
  Task<> Release();
  // Where the bar is heading, from 0 to 1.
  void SetProgress(float progress) { _targetProgress = progress; }

  // From the trigger to the end of the closing animation.
  bool IsCovering() const { return _block && _block->GetObject().IsActiveInScene(); }

  // Filled by the template.
  Handle<TransitionUI> _block;
  Handle<Object> _loadingObj;
  Handle<Text::TextHandler> _progressText;
  Handle<Image> _progressBar;
  Seconds _fadeInDuration{0.5f};
  Seconds _fadeOutDuration{0.5f};
  Seconds _interval{0.5f};
  int _totalDot = 3;

 protected:
  void Start() override;
  void Update() override;

 private:
  void AdvanceCaption();

  int _currentDot = 0;
  Seconds _time{0};
  bool _isTriggered = false;
  // Released since the last trigger. A release that a trigger has overtaken leaves the mark set.
  bool _isClosing = false;
  float _targetProgress = 0;
  std::string _stringBuilder;
};

}  // namespace Game::Modules::Transition
