#pragma once

class Object;

void BuildGamePanel(Object& root);
void BuildLevelNamePanel(Object& root);
// Templates of their own, because the booster tutorial shows a copy of the button.
void BuildHintButton(Object& root);
void BuildRulerBoosterButton(Object& root);

void RegisterGame();
