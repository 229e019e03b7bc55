/*
 * Compile-time string constants alone; constexpr at namespace scope gives them internal linkage,
 * so several source files can include the header without clashing definitions.
 */
#pragma once

// The names of the interstitial placements.
namespace Game::MainGame::AdKey {

constexpr const char* REPLAY = "inter_lose_replay_ingame";
constexpr const char* LOSE_REPLAY = "inter_lose_replay";
constexpr const char* PAUSE_HOME = "inter_pause_lose_home";
constexpr const char* ENDGAME_HOME = "inter_level_home";
constexpr const char* LOSE_HOME = "inter_lose_home";
constexpr const char* NEXT = "inter_level_completed";

}  // namespace Game::MainGame::AdKey
