#pragma once

class Object;

namespace Game::MainGame {

void BuildNewObjectIntroPanel(Object& root);
void BuildPinchZoomTutorialPanel(Object& root);
void BuildPurchaseBoosterPanel(Object& root);
void BuildTutorialPanel(Object& root);
void BuildUnlockBoosterPanel(Object& root);

// Adds these to the catalogue, with the lists of boosters and of introductions.
void RegisterBoosters();

}  // namespace Game::MainGame
