#include <benchmark/benchmark.h>

#include "Stage.h"

// The game quits cleanly before the program ends, as it would when the player closes it.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  Bench::Stage::End();
  benchmark::Shutdown();
}
