/*
 * Turns the command line into one run of a chosen picture series, and reports a failure during it
 * as a message and exit code 1.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "sheets/Screens.h"

using namespace Sheets;

int main(int argc, char** argv) {
  // The keys are both the accepted names and the lookup, so at() below cannot miss.
  const std::map<std::string, void (*)(Shoot&)> series{
      {"screens", ShootScreens}, {"levels", ShootLevels}, {"quillmore", ShootCover}};
  std::string name;
  std::string folder;
  std::array<int, 2> size{540, 1170};

  CLI::App app("Plays the game with no window, and saves a series of pictures of it.");
  app.add_option("series", name)->required()->check(CLI::IsMember(series));
  app.add_option("folder", folder, "A new folder for the pictures")->required();
  // 800x600 is split at the x into width 800 and height 600.
  app.add_option("--size", size, "The screen, in pixels")
      ->delimiter('x')
      ->check(CLI::Range(16, 8192))
      ->option_text("WxH [540x1170]");
  CLI11_PARSE(app, argc, argv);
  try {
    // If the series throws, this is destroyed before the handler prints, so the game is closed
    // first.
    Shoot shoot(folder, {size[0], size[1]});
    series.at(name)(shoot);
  } catch (const std::exception& error) {
    std::cerr << "take_shots: " << error.what() << '\n';
    return 1;
  }
}
