#pragma once

class Object;

namespace Game::MainGame {

void BuildDebugConsole(Object& root);
void BuildLevelPasteField(Object& root);

// Adds the console to the catalogue.
void RegisterDebug();

}  // namespace Game::MainGame
