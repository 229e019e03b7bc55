/*
 * Builds the settings card and the three audio switch rows, which the pause card uses as well. A
 * row carries its own toggle and click handler, so it works on a card of any panel.
 */
#include "content/home/HomeTemplates.h"
#include "content/theme/Theme.h"
#include "foundation/audio/AudioToggleButton.h"
#include "shell/home/SettingPanel.h"

namespace Game::MainGame {

using DUZ::Audio::AudioToggleButton;
using DUZ::Audio::ToggleName;

namespace {

void AddSwitchRow(Object& card, ToggleName name, std::string_view art, std::string key) {
  const auto row = theme::SettingRow(card, art, std::move(key));
  const auto button = theme::Switch(row, "Switch").At(theme::RIGHT, {-126, 0});
  auto& toggle = button.Add<AudioToggleButton>();
  toggle.SetToggleName(name);
  // The switch holds both pictures; the toggle is given them to show the one that fits its
  // setting.
  toggle._on = button.Part<Image>("On");
  toggle._off = button.Part<Image>("Off");
  // The subscription is tied to the toggle's lifetime, so that a click never calls a toggle that
  // is gone.
  button->onClick.Subscribe(toggle.WhileAlive(), &toggle, &AudioToggleButton::OnClick);
}

}  // namespace

void AddAudioSwitches(Object& card) {
  AddSwitchRow(card, ToggleName::Sound, "sound", "settings.sound");
  AddSwitchRow(card, ToggleName::Music, "music", "settings.music");
  AddSwitchRow(card, ToggleName::Vibration, "vibration", "settings.vibration");
}

void BuildSettingPanel(Object& root) {
  auto& panel = theme::AddPanel<SettingPanel>(root);
  const auto card = theme::PopUp(root, "settings.title");
  AddAudioSwitches(card);
  theme::TextButton(card, {"Policy", panel, &SettingPanel::Policy}, "settings.policy", theme::BLUE);
  // No text is set here; the panel gets the field for its version line.
  panel.version = theme::Readout(card, theme::NOTE).Named("Version");
  theme::CloseButton(card, {"Close", panel, &SettingPanel::Close});
}

}  // namespace Game::MainGame
