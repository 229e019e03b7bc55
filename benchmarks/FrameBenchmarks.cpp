// What a frame costs on a full board with ten snakes on their way, and what it leaves to the renderer.

#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "Stage.h"

namespace Bench {
namespace {

using benchmark::Counter;

// Over the repetitions: a frame that allocates in one of them is not to be hidden by a median.
double Largest(const std::vector<double>& values) { return std::ranges::max(values); }

// What frames without input allocate. A frame that heard from outside the game is only counted.
struct FrameAllocations {
  std::int64_t total = 0;
  std::int64_t worst = 0;
  std::int64_t framesCounted = 0;
  std::int64_t framesHeard = 0;

  void Count(const Stage& stage, std::int64_t allocated) {
    if (stage.HeardFromOutside()) {
      ++framesHeard;
      return;
    }
    ++framesCounted;
    total += allocated;
    worst = std::max(worst, allocated);
  }

  void Report(benchmark::State& state) const {
    const double frames = static_cast<double>(std::max<std::int64_t>(framesCounted, 1));
    state.counters["allocations"] = static_cast<double>(total) / frames;
    // The average would hide a frame that allocates much now and then.
    state.counters["worst_allocations"] = static_cast<double>(worst);
    state.counters["frames_heard_from_outside"] = static_cast<double>(framesHeard);
  }
};

// The step and the vertices of one frame, in which no finger comes or goes. The taps that keep ten snakes on
// their way have frames of their own, which are not timed.
void OwnWork(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  Stage& stage = Stage::Get();
  stage.PlayFull(side);
  double seconds = 0;
  FrameAllocations allocations;
  std::int64_t drawCalls = 0;
  std::int64_t moving = 0;
  for (auto _ : state) {
    stage.KeepTenMoving();
    moving += stage.Moving();
    const auto start = Clock::now();
    Allocations::Start();
    const Batcher& frame = stage.Frame();
    const std::int64_t allocated = Allocations::Stop();
    const double took = Since(start);
    state.SetIterationTime(took);
    seconds += took;
    allocations.Count(stage, allocated);
    drawCalls = std::max<std::int64_t>(drawCalls, std::ssize(frame.Batches()));
  }
  const double cells = side * side;
  state.counters["cells"] = cells;
  state.counters["ns_per_cell"] = Counter(seconds * 1e9 / cells, Counter::kAvgIterations);
  state.counters["moving"] = Counter(static_cast<double>(moving), Counter::kAvgIterations);
  state.counters["draw_calls"] = static_cast<double>(drawCalls);
  allocations.Report(state);
}
BENCHMARK(OwnWork)
    ->Arg(20)
    ->Arg(40)
    ->Arg(80)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("max", Largest);

// The same with every snake at rest: the frame that a player who only looks costs.
void OwnWorkAtRest(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  Stage& stage = Stage::Get();
  stage.PlayFull(side);
  while (stage.Moving() > 0) stage.Frame();
  FrameAllocations allocations;
  for (auto _ : state) {
    const auto start = Clock::now();
    Allocations::Start();
    stage.Frame();
    const std::int64_t allocated = Allocations::Stop();
    state.SetIterationTime(Since(start));
    allocations.Count(stage, allocated);
  }
  allocations.Report(state);
}
BENCHMARK(OwnWorkAtRest)
    ->Arg(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("max", Largest);

// The whole frame, shown, against handing one frame's vertices, caught once, straight to the same renderer.
// Each iteration does both, so that whatever else the machine does weighs on them alike.
void WholeFrame(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  Stage& stage = Stage::Get();
  stage.PlayFull(side);
  stage.KeepTenMoving();
  const Batcher caught = stage.Frame();
  stage.Show(caught);
  double whole = 0;
  double own = 0;
  double direct = 0;
  for (auto _ : state) {
    stage.KeepTenMoving();
    auto start = Clock::now();
    const Batcher& frame = stage.Frame();
    own += Since(start);
    stage.Show(frame);
    const double took = Since(start);
    state.SetIterationTime(took);
    whole += took;
    start = Clock::now();
    stage.Show(caught);
    direct += Since(start);
  }
  state.counters["own_ms"] = Counter(own * 1e3, Counter::kAvgIterations);
  state.counters["direct_ms"] = Counter(direct * 1e3, Counter::kAvgIterations);
  state.counters["ratio"] = whole / direct;
  state.counters["vertices"] = static_cast<double>(caught.Vertices().size());
}
BENCHMARK(WholeFrame)->Arg(40)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
