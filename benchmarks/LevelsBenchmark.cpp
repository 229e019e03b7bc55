// The memory of one run that plays every shipped level, from the first to the last, and then again.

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

// Starts it with its text, as the debug console does, and has the bot win it. If it `draws`, a frame at its
// start and one at its end go through the renderer, so that the memory holds the textures of its art and
// what the graphics driver keeps for them.
void Win(Stage& stage, int level, bool draws) {
  Playtest::Driver& game = stage.Game();
  game.PlayLevel(level, AssetFiles::Read(fmt::format("levels/{}{}.json", LevelDataIO::LV, level)));
  if (draws) stage.Show(Drawing::BuildFrame());
  Playtest::Bot bot(game);
  const auto isWon = [&] {
    bot.Move();
    return game.IsShown("LevelCompletePanel");
  };
  game.Until(isWon, fmt::format("level {} to be won", level), 300s);
  if (draws) stage.Show(Drawing::BuildFrame());
}

// Twice over: the first time fills the caches that the growing boards need, and the second shows whether
// anything is left behind by a level.
void EveryLevel(benchmark::State& state) {
  const bool draws = state.range(0) != 0;
  Stage& stage = Stage::Get();
  const int last = LevelDataIO::CountShipped();
  for (auto _ : state) {
    for (int level = 1; level <= last; ++level) {
      Win(stage, level, draws);
      if (level == 1 || level % REPORT_EVERY == 0)
        state.counters[fmt::format("MB_after_{:03}", level)] = MemoryOf("VmRSS");
    }
    const double firstTime = MemoryOf("VmRSS");
    for (int level = 1; level <= last; ++level) Win(stage, level, draws);
    state.counters["levels"] = last;
    state.counters["MB_growth_second_time"] = MemoryOf("VmRSS") - firstTime;
    state.counters["MB_peak"] = MemoryOf("VmHWM");
  }
}
BENCHMARK(EveryLevel)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Bench
