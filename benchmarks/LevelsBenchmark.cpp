// The memory of one run that plays every shipped level, from the first to the last.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <fstream>

#include "Stage.h"
#include "engine/assets/AssetFiles.h"
#include "engine/render/Drawing.h"
#include "gameplay/level/LevelDataIO.h"
#include "playtest/Bot.h"

namespace Bench {
namespace {

using namespace Game::MainGame::Gameplay;

constexpr int REPORT_EVERY = 25;

// In megabytes, as /proc/self/status gives it: "VmRSS" for the present, "VmHWM" for the peak.
double MemoryOf(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  throw std::runtime_error("The kernel does not tell " + field + ".");
}

// Starts it with its text, as the debug console does, and has the bot win it. One frame of it goes through
// the renderer, so that the memory holds the textures of its art too.
void Win(Stage& stage, int level) {
  Playtest::Driver& game = stage.Game();
  game.PlayLevel(level, AssetFiles::Read(fmt::format("levels/{}{}.json", LevelDataIO::LV, level)));
  stage.Show(Drawing::BuildFrame());
  Playtest::Bot bot(game);
  const auto isWon = [&] {
    bot.Move();
    return game.IsShown("LevelCompletePanel");
  };
  game.Until(isWon, fmt::format("level {} to be won", level), 300s);
  stage.Show(Drawing::BuildFrame());
}

void EveryLevel(benchmark::State& state) {
  Stage& stage = Stage::Get();
  const int last = LevelDataIO::CountShipped();
  for (auto _ : state) {
    double first = 0;
    double middle = 0;
    for (int level = 1; level <= last; ++level) {
      Win(stage, level);
      const double resident = MemoryOf("VmRSS");
      if (level == 1) first = resident;
      if (level == last / 2) middle = resident;
      if (level == 1 || level % REPORT_EVERY == 0)
        state.counters[fmt::format("MB_after_{:03}", level)] = resident;
    }
    state.counters["levels"] = last;
    state.counters["MB_growth"] = MemoryOf("VmRSS") - first;
    state.counters["MB_growth_second_half"] = MemoryOf("VmRSS") - middle;
    state.counters["MB_peak"] = MemoryOf("VmHWM");
  }
}
BENCHMARK(EveryLevel)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Bench
