/*
 * Writes one JSON file for each level from --first to --last that is not hand-made. main reads the
 * arguments, then MakeLevels loads the outlines once and takes each number from recipe to
 * generated level to text. An exception on the way ends the run with exit code 1, and the levels
 * written before it stay on the disk.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "Generator.h"

namespace LevelMaker {
namespace {

struct Options {
  std::filesystem::path outlines;
  std::filesystem::path folder;
  int first = 1;
  int last = LEVEL_COUNT;
};

void ShowProgress(int done, int total) {
  constexpr int WIDTH = 40;
  // Multiplying first matters in whole numbers: 50 of 200 gives 40 * 50 / 200 = 10 marks, where 50
  // / 200 would be 0.
  const std::string bar(WIDTH * done / total, '#');
  fmt::print(stderr, "\r[{:<{}}] {}/{}{}", bar, WIDTH, done, total, done == total ? "\n" : "");
}

void Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  // Without the flush, a full disk might only show in the destructor, which reports nothing.
  if (!(file << text << std::flush)) throw std::runtime_error(fmt::format("Cannot write {}", path.string()));
}

void MakeLevels(const Options& options) {
  // The range checks in main look at each option alone, so the two are compared here.
  if (options.first > options.last) throw std::runtime_error("--first is past --last");
  const Outlines outlines = ReadOutlines(options.outlines);
  for (int number = options.first; number <= options.last; ++number) {
    if (!IsHandMade(number)) {
      Write(options.folder / fmt::format("lv{}.json", number),
            ToText(Generate(MakeRecipe(number, outlines))));
    }
    ShowProgress(number - options.first + 1, options.last - options.first + 1);
  }
}

}  // namespace
}  // namespace LevelMaker

int main(int argc, char** argv) try {
  LevelMaker::Options options;
  const CLI::Range isLevel(1, LevelMaker::LEVEL_COUNT);
  CLI::App app("Generates Quillmore's levels, the same ones every time. Hand-made levels are left alone.");
  app.add_option("outlines", options.outlines, "The file of outlines")->required()->check(CLI::ExistingFile);
  app.add_option("folder", options.folder, "Where the levels go")->required()->check(CLI::ExistingDirectory);
  app.add_option("--first", options.first, "The first level to make")->check(isLevel);
  app.add_option("--last", options.last, "The last level to make")->check(isLevel);
  CLI11_PARSE(app, argc, argv);
  LevelMaker::MakeLevels(options);
} catch (const std::exception& error) {
  fmt::print(stderr, "\n{}\n", error.what());
  return 1;
}
