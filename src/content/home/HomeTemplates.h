#pragma once

class Object;

namespace Game::MainGame {

void BuildHomePanel(Object& root);
void BuildSettingPanel(Object& root);
void BuildQuickMessagePanel(Object& root);
void BuildInternetPanel(Object& root);

// Adds the rows with the sound, music and vibration switches to a card.
void AddAudioSwitches(Object& card);

void RegisterHome();

}  // namespace Game::MainGame
