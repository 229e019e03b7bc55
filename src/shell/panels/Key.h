#pragma once

// The addresses of the panels that do not stand in the catalogue under their class names.
namespace Game::MainGame::Key {

constexpr const char* REVIEW_PANEL = "prefab-ui-popup-review";
constexpr const char* INTERNET_PANEL = "prefab-ui-pop-up-internet";
constexpr const char* REWARD_PANEL = "prefab-ui-popup-reward-panel";

}  // namespace Game::MainGame::Key
