/*
 * Binds a button to one of the manager's switches, chosen by name. A click only toggles the
 * switch; the two pictures follow through the subscription.
 */
#include "foundation/audio/AudioToggleButton.h"

#include "engine/core/EnumName.h"
#include "foundation/audio/AudioManager.h"

namespace DUZ::Audio {
namespace {

// Pointers to members, so that one lookup serves both showing and flipping.
struct Switch {
  Observable<bool> AudioManager::* isOn;
  void (AudioManager::*toggle)();
};

Switch SwitchOf(ToggleName name) {
  if (name == ToggleName::Sound) return {&AudioManager::isSoundOn, &AudioManager::ToggleSound};
  if (name == ToggleName::Music) return {&AudioManager::isMusicOn, &AudioManager::ToggleMusic};
  return {&AudioManager::isVibrationOn, &AudioManager::ToggleVibra};
}

}  // namespace

void AudioToggleButton::SetToggleName(ToggleName toggleName) {
  _toggleName = toggleName;
  GetObject().SetName(EnumName(toggleName));
}

void AudioToggleButton::Start() {
  // The switch to show is chosen once, here, so the name must be set before Start; OnClick looks
  // it up anew.
  Observable<bool>& isOn = AudioManager::Instance().*SwitchOf(_toggleName).isOn;
  isOn.Subscribe(WhileAlive(), [this](bool on) { ChangeState(on); });
}

void AudioToggleButton::ChangeState(bool isOn) {
  _on->SetActive(isOn);
  _off->SetActive(!isOn);
}

void AudioToggleButton::OnClick() { (AudioManager::Instance().*SwitchOf(_toggleName).toggle)(); }

}  // namespace DUZ::Audio
