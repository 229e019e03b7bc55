#pragma once

class Object;

namespace Game::MainGame {

void BuildGamePanel(Object& root);
void BuildLevelNamePanel(Object& root);
// Templates of their own, because the booster tutorial shows a copy of the button.
void BuildHintButton(Object& root);
void BuildRulerBoosterButton(Object& root);

void RegisterGame();

}  // namespace Game::MainGame
