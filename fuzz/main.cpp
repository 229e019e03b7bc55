// The libFuzzer program. Usage: fuzzer --target=NAME [libFuzzer's options] [FOLDER... | INPUT...]

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/Mutation.h"
#include "fuzz/Target.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// Of the inputs that are taken. The first is among them, so that a single input is always played.
constexpr int PLAY_ONE_IN = 2000;

struct Campaign {
  const Fuzz::Target& target;
  Fuzz::Stage stage;
  int taken = 0;
  int played = 0;
};
Campaign* s_campaign = nullptr;

// The run ends before the search for leaks, so that all it leaves behind counts as one.
void Finish() {
  std::fprintf(stderr, "stat::taken_by_the_game: %d\n", s_campaign->taken);
  std::fprintf(stderr, "stat::played_from_launch: %d\n", s_campaign->target.play ? s_campaign->played : 0);
  delete s_campaign;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (const Fuzz::Target* target : Fuzz::TARGETS) {
    if (*argc < 2 || (*argv)[1] != "--target=" + std::string(target->name)) continue;
    s_campaign = new Campaign{*target};
    return std::atexit(Finish);
  }
  std::fputs("The first argument must be --target=NAME, with the name of a folder in fuzz/corpus.\n", stderr);
  std::exit(EXIT_FAILURE);
}

// A fault that throws ends the process, and libFuzzer keeps the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(data, data + size);
  auto& [target, stage, taken, played] = *s_campaign;
  // Every input is tried, but a corpus of refused ones would keep the search busy with the JSON parser.
  if (!target.Read(stage, input)) return -1;
  if (taken++ % PLAY_ONE_IN == 0) {
    target.Play(stage, input);
    ++played;
  }
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  std::minstd_rand random(seed);
  const auto text = random() % 3 == 0 ? Fuzz::MutateJson({data, data + size}, random) : std::nullopt;
  if (!text || text->size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  return std::ranges::copy(*text, data).out - data;
}
