/*
 * Runs one game under the control of standard input. The options are parsed into DriverOptions,
 * then Play builds the Driver and answers one line at a time until the input ends.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "playtest/Commands.h"

using namespace Playtest;

namespace {

void AddOptions(CLI::App& app, DriverOptions& options) {
  using Size = std::array<int, 2>;
  app.add_option("--data-dir", options.dataDir, "The folder of the saved game")->required();
  // "540x960" is split at the x into 540 and 960, and each side must lie within the range.
  app.add_option_function<Size>(
         "--size", [&](const Size& size) { options.size = {size[0], size[1]}; }, "The screen, in pixels")
      ->delimiter('x')
      ->check(CLI::Range(16, 8192))
      ->option_text("WxH [540x1170]");
  app.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(1, 1000))->capture_default_str();
  app.add_option("--seed", options.seed, "Seeds the random numbers")->capture_default_str();
  app.add_option_function<std::string>(
         "--view", [&](const std::string& view) { options.view = view == "line" ? View::Line : View::Snake; },
         "How arrows are drawn")
      ->check(CLI::IsMember({"snake", "line"}));
}

void Play(const DriverOptions& options) {
  Driver driver(options);
  // std::endl flushes each answer, so a program that waits for it before sending its next command
  // does not hang.
  for (std::string line; std::getline(std::cin, line);) std::cout << Answer(driver, line) << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Plays the game with no window. It reads one command a line and answers each with JSON.");
  app.footer("Commands:\n" + CommandHelp());
  DriverOptions options;
  AddOptions(app, options);
  // Returns from main on a bad option or a request for help, before any game is started.
  CLI11_PARSE(app, argc, argv);
  try {
    Play(options);
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
  }
}
