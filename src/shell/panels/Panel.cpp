/*
 * Carries a panel from shown to hidden, and on to its destruction if it is set so. Close shuts off
 * input and starts the hiding; Deactive completes it and emits onClosed. With an animator only the
 * trigger is set here, and the panel stays active until Deactive is called.
 */
#include "shell/panels/Panel.h"

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/AudioManager.h"
#include "shell/panels/PanelManager.h"
#include "shell/panels/UIPanelAnimationHandler.h"

namespace Game::MainGame {
namespace {

constexpr const char* CLOSE_TRIGGER = "Close";

}  // namespace

void Panel::Active() {
  if (GetObject().IsActiveSelf()) return;
  PanelManager::Instance().OnShown(*this);
  PanelManager::Instance().Register(*this);
  GetObject().SetActive(true);
  if (auto* handler = GetObject().Find<UIPanelAnimationHandler>()) handler->Show().Forget();
  AudioManager::PlayOneShot(openSFX);
}

void Panel::Close() {
  // Repeated closes do nothing until Deactive clears the flag.
  if (std::exchange(_isClosing, true)) return;
  SetTakesInput(false);
  Hide();
  _ucs.Complete();
}

void Panel::Hide() {
  try {
    BeginHiding();
    AudioManager::PlayOneShot(closeSFX);
  } catch (const std::exception& failure) {
    Log::Error("{} could not be hidden: {}", GetObject().Name(), failure.what());
    // A failure must not leave the panel on screen with its input shut off.
    Deactive();
  }
}

void Panel::HideNoDestroy() {
  _keepAfterHiding = true;
  BeginHiding();
}

void Panel::BeginHiding() {
  if (Animator* animator = Animation()) {
    animator->SetTrigger(CLOSE_TRIGGER);
  } else if (auto* handler = GetObject().Find<UIPanelAnimationHandler>()) {
    handler->Hide([this] { Deactive(); }, WhileAlive()).Forget();
  } else {
    Deactive();
  }
}

void Panel::Deactive() {
  // The request to keep the panel holds for one hiding only.
  const bool keep = std::exchange(_keepAfterHiding, false);
  _isClosing = false;
  GetObject().SetActive(false);
  // Input and the choice are restored so that a kept panel works when it is shown again.
  SetTakesInput(true);
  GiveChoiceBack();
  PanelManager::Instance().OnHidden(*this);
  PanelManager::Instance().DeRegister(*this);
  onClosed.Emit();
  if (destroyOnDeactive && !keep) Destroy();
}

void Panel::PostInit() {
  for (Panel* inner : GetObject().FindAllInChildren<Panel>(Object::Search::All)) {
    // Skipping this object's own panel keeps the call from recursing without end.
    if (&inner->GetObject() != &GetObject()) inner->PostInit();
  }
}

void Panel::OnBack() {
  if (!overrideBack) Close();
}

void Panel::ClearCloseTrigger() {
  if (Animator* animator = Animation()) animator->ResetTrigger(CLOSE_TRIGGER);
}

::RectTransform& Panel::RectTransform() const { return RectOf(*this); }

Animator* Panel::Animation() const { return GetObject().Find<Animator>(); }

bool Panel::TakeChoice() {
  // The exchange comes last, so a closing or doomed panel refuses without marking the choice as
  // taken.
  return !_isClosing && !GetObject().IsDoomed() && !std::exchange(_choiceTaken, true);
}

void Panel::SetTakesInput(bool takesInput) {
  GetObject().GetOrAdd<CanvasGroup>().SetInteractable(takesInput);
}

}  // namespace Game::MainGame
