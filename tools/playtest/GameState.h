#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Task.h"

// All that the driver knows of this particular game.
namespace Playtest {

enum class View { Snake, Line };

// What does not exist yet is none.
struct GameState {
  // Real seconds since the launch.
  double time = 0;
  std::vector<std::string> panels;
  std::vector<std::string> buttons;
  // The saved level, and the number of the level text in play.
  std::optional<int> level;
  std::optional<int> loaded;
  std::optional<std::map<std::string, int>> resources;
  std::optional<int> hearts;
  std::optional<int> arrowsLeft;
  std::optional<int> countdown;
  // The indices of the arrows on the board, and of those that show a tracer.
  std::optional<std::vector<int>> arrows;
  std::optional<std::vector<int>> tracers;
  std::optional<bool> canTap;
  std::optional<float> orthoSize;
  std::optional<Vec2> camera;
  // How many exceptions have reached the log.
  int failures = 0;
};

GameState ReadGameState();

void ChooseView(View view);
Task<> StartLevel(int number, std::string json);
// Throws when no level is in play.
Vec2 CellOnScreen(Vec2Int cell);

}  // namespace Playtest
