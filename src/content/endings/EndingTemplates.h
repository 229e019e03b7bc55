/*
 * Declares the builders of the pause and level-end screens, and the function that registers them.
 */
#pragma once

class Object;

namespace Game::MainGame {

void BuildLevelCompletePanel(Object& root);
void BuildLevelFailedPanel(Object& root);
void BuildPausePanel(Object& root);
void BuildRevivePanel(Object& root);
void BuildTimeOutPanel(Object& root);

void RegisterEndings();

}  // namespace Game::MainGame
