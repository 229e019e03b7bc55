#pragma once

#include <optional>
#include <string>

#include "playtest/Driver.h"
#include "support/TempDir.h"

namespace Fuzz {

// Where a target's inputs are tried: a data folder, and on it the bare engine or the whole game.
class Stage {
 public:
  bool IsRunning() const { return _engine || _game; }
  const TempDir& Folder() const { return *_folder; }
  Playtest::Driver& Game() { return _game.value(); }

  // These end the run before. Without the folder, the settings are kept in memory.
  void StartEngine(bool onFolder);
  // Runs until the main scene is uncovered.
  void Launch();
  // Ends the run and empties the folder.
  void Clear();

  void RunFrame();
  template <class T>
  T Await(Task<T> task) {
    while (!task.IsDone()) RunFrame();
    return task.Result();
  }

  // Starts the saved level, unless it has started by itself, and plays it.
  void PlaySavedLevel();
  // Taps every arrow a few times over, whatever becomes of it.
  void PlayBoard();
  static void TapEveryArrow();

  // Throws when an exception has reached the log.
  void RequireNoFailure() const;

 private:
  void Quit();
  void WatchNextRun();

  std::optional<std::string> _failure;
  std::optional<TempDir> _folder{std::in_place};
  std::optional<Engine> _engine;
  std::optional<Playtest::Driver> _game;
};

// Throws, naming the promise that was broken.
void Require(bool isKept, const char* promise);

}  // namespace Fuzz
