/*
 * Declares the kit's two builders and the call that registers them.
 */
#pragma once

class Object;

namespace Game::MainGame {

void BuildLoadingScene(Object& root);
void BuildKitTransitioner(Object& root);

void RegisterKit();

}  // namespace Game::MainGame
