// What a new board, a tap and a hint cost on a full board.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "Allocations.h"
#include "Stage.h"
#include "engine/input/Input.h"
#include "engine/input/Pointers.h"
#include "gameplay/GameController.h"

namespace Bench {
namespace {

using namespace Game::MainGame::Gameplay;
using benchmark::Counter;

// From the level's text to its first frame, as the level flow does it under the transition's cover. The frame
// also takes the last board away.
void BuildBoard(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const std::string json = FullBoard(side);
  Stage& stage = Stage::Get();
  stage.Play(LEVEL, json);
  double seconds = 0;
  double bytes = 0;
  double loadSeconds = 0;
  std::int64_t allocations = 0;
  for (auto _ : state) {
    // The heap is read outside the timing, since that walks the allocator's lists of free blocks.
    const std::size_t heapBefore = mallinfo2().uordblks;
    Allocations::Start();
    auto start = Clock::now();
    const auto loading = GameController::Instance().LoadLevelJson(json, LEVEL);
    double took = Since(start);
    loadSeconds += took;
    // The old board is still there, so the heap's growth is what the new one holds.
    bytes += static_cast<double>(mallinfo2().uordblks) - static_cast<double>(heapBefore);
    if (!loading.IsDone()) throw std::runtime_error("The board waited for a frame.");
    start = Clock::now();
    stage.Frame();
    took += Since(start);
    allocations += Allocations::Stop();
    state.SetIterationTime(took);
    seconds += took;
  }
  const double cells = side * side;
  state.counters["cells"] = cells;
  state.counters["snakes"] = SnakesOn(side);
  state.counters["us_per_cell"] = Counter(seconds * 1e6 / cells, Counter::kAvgIterations);
  state.counters["allocations"] = Counter(static_cast<double>(allocations), Counter::kAvgIterations);
  state.counters["load_ms"] = Counter(loadSeconds * 1e3, Counter::kAvgIterations);
  state.counters["bytes_per_cell"] = Counter(bytes / cells, Counter::kAvgIterations);
}
BENCHMARK(BuildBoard)->Arg(20)->Arg(40)->Arg(80)->UseManualTime()->Unit(benchmark::kMillisecond);

// The input step of a frame, for the finger's coming down and for its lifting: from the touch to the board's
// decision, and the motion that it starts.
double TimeTap(Stage& stage, Vec2 point) {
  constexpr int FINGER = 7;
  Input::QueueTouchDown(FINGER, point);
  auto start = Clock::now();
  Input::BeginFrame();
  Pointers::Dispatch();
  double took = Since(start);
  stage.Frame();
  Input::QueueTouchUp(FINGER, point);
  start = Clock::now();
  Input::BeginFrame();
  Pointers::Dispatch();
  took += Since(start);
  stage.Frame();
  return took;
}

// A free snake leaves: its way ahead is cast across the board, and its segments are set moving.
void TapFree(benchmark::State& state) {
  Stage& stage = Stage::Get();
  for (auto _ : state) {
    stage.PlayFull(static_cast<int>(state.range(0)));
    const auto [snake, place] = stage.FreeSnakeWithinReach();
    state.SetIterationTime(TimeTap(stage, place));
    if (!snake->IsLeaving()) throw std::runtime_error("The tapped snake did not leave.");
  }
}
BENCHMARK(TapFree)->Arg(40)->Iterations(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A blocked snake bumps into the one ahead and comes back. Only its first bump costs a heart.
void TapBlocked(benchmark::State& state) {
  Stage& stage = Stage::Get();
  stage.PlayFull(static_cast<int>(state.range(0)));
  const auto [snake, place] = stage.BlockedSnakeWithinReach();
  for (auto _ : state) {
    state.SetIterationTime(TimeTap(stage, place));
    if (snake->IsAtRest()) throw std::runtime_error("The tapped snake did not move.");
    while (!snake->IsAtRest()) stage.Frame();
  }
}
BENCHMARK(TapBlocked)->Arg(40)->Iterations(100)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The hint's search, on a board where all the free snakes come last.
void FindHint(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  Stage& stage = Stage::Get();
  stage.Play(LEVEL, FullBoard(side));
  for (auto _ : state) {
    const auto start = Clock::now();
    Arrow* hint = GameController::Instance().GetHint();
    state.SetIterationTime(Since(start));
    if (!hint) throw std::runtime_error("No hint was found.");
    hint->HideTracer();
    stage.Frame();
  }
  state.counters["snakes"] = static_cast<double>(stage.Board().arrows.size());
}
BENCHMARK(FindHint)->Arg(40)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Bench
