#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/CompletionSource.h"
#include "engine/core/Signal.h"
#include "engine/scene/Object.h"

class Animator;
class RectTransform;

namespace Game::MainGame {

// The base of every screen and pop-up. Its template decides how it leaves: through an Animator whose "Close"
// trigger ends in Deactive, through a UIPanelAnimationHandler, or at once.
class Panel : public Component {
 public:
  // The manager calls this and then OnDestroy when it goes: unless Clear is overridden, OnDestroy runs twice
  // there, and must bear that.
  virtual void Clear() { OnDestroy(); }
  virtual void Show() { Active(); }
  // Hides it without a sound, and keeps it for another showing.
  virtual void HideNoDestroy();
  virtual void Hide();
  virtual void Deactive();
  virtual void Active();
  virtual void ShowAfterAd() {}
  // From here on it takes no input.
  virtual void Close();
  // Once after its creation, before it is shown.
  virtual void PostInit();
  virtual void OnBack();

  void Destroy() { GetObject().Destroy(); }
  void ClearCloseTrigger();
  // Ends as soon as the close begins.
  Task<> WaitForClose() const { return _ucs.GetTask(); }
  bool IsClosing() const { return _isClosing; }

  ::RectTransform& RectTransform() const;
  Animator* Animation() const;

  // Each time it is deactivated.
  Signal<> onClosed;

  // Filled by the template.
  std::string previousPanel;
  bool overrideBack = false;
  bool isPersistant = false;
  AudioClip openSFX;
  AudioClip closeSFX;
  bool destroyOnDeactive = true;

 protected:
  // A panel takes one choice. A button's handler begins with `if (!TakeChoice()) return;`, and gives the
  // choice back if it comes to nothing.
  [[nodiscard]] bool TakeChoice();
  void GiveChoiceBack() { _choiceTaken = false; }
  // Takes the choice for a step that may refuse, and gives it back if it does. Returns whether it went on.
  template <std::invocable Step>
  bool ChooseTo(Step step) {
    if (!TakeChoice()) return false;
    if (std::invoke(step)) return true;
    GiveChoiceBack();
    return false;
  }

 private:
  friend class PanelManager;

  void BeginHiding();
  void SetTakesInput(bool takesInput);

  CompletionSource<> _ucs;
  bool _isClosing = false;
  bool _choiceTaken = false;
  bool _keepAfterHiding = false;
};

}  // namespace Game::MainGame
