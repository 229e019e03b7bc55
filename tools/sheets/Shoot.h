#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "playtest/Driver.h"

namespace Sheets {

// Plays the real game and saves pictures of it in one folder, as "NUMBER LABEL.png".
class Shoot {
 public:
  Shoot(std::filesystem::path folder, Vec2Int size);
  ~Shoot();

  // Each of these launches the game afresh, for a player who has reached that level.
  void Launch(int level);
  void GoHome(int level);
  void Play(int level);

  void AwaitPlay();
  void FreeArrows(int count);
  void BumpArrows(int count);

  void Take(const std::string& label);
  // Waits for the panel, and for it to have sprung open.
  void Take(const std::string& label, const std::string& panel);

  Playtest::Driver& Game() { return _game.value(); }

 private:
  std::filesystem::path _folder;
  Playtest::DriverOptions _options;
  std::optional<Playtest::Driver> _game;
  int _taken = 0;
};

}  // namespace Sheets
