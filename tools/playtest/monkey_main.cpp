/*
 * Runs one Monkey from the command line. The tally goes to standard output, one tab-separated line
 * per entry, only if the run ends without a fault; otherwise the error goes to standard error and
 * the exit code is 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "playtest/Monkey.h"

int main(int argc, char** argv) try {
  Playtest::MonkeyOptions options;
  CLI::App app("Abuses the game at random, and prints a tally of what happened. One seed gives one run.");
  app.add_option("--data-dir", options.dataDir, "A new folder for the saved game")
      ->required()
      ->check(CLI::NonexistentPath);
  app.add_option("--seed", options.seed, "Chooses the player and all that it does")->capture_default_str();
  app.add_flag("--trace", options.trace, "Writes every move, and the game's log");
  CLI11_PARSE(app, argc, argv);
  Playtest::Monkey monkey(options);
  monkey.Run();
  for (const auto& [what, count] : monkey.GetTally()) fmt::print("{}\t{}\n", what, count);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
