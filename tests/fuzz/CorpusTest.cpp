/*
 * Runs each fuzz target over its kept inputs as ordinary tests: as they are, randomly changed, and
 * replaced by extreme nesting. The fixture loads the folder named after the target, and Read
 * reports whether an input was taken while Play carries it out. One stage serves a whole test, so
 * inputs follow each other on the state that earlier ones left.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/storage/Files.h"
#include "fuzz/Mutation.h"
#include "fuzz/Target.h"

namespace Fuzz {

// GoogleTest finds this through the namespace of Target. Inside the unnamed namespace below it
// would not be found, and the tests would lose their readable names.
void PrintTo(const Target* target, std::ostream* out) { *out << target->name; }

namespace {

class CorpusTest : public testing::TestWithParam<const Target*> {
 protected:
  // The folder is listed in no fixed order. The map sorts by file name, so the random changes meet
  // the inputs in the same order on each run.
  CorpusTest() {
    const auto folder = std::filesystem::path(QUILLMORE_SOURCE_DIR "/fuzz/corpus") / _target.name;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
      _corpus[file.path().filename()] = Files::Read(file.path()).value();
    }
  }

  std::string Mutate(std::string text) {
    // Three times in four a change to the JSON is tried. Otherwise, or if that yields nothing, one
    // byte is overwritten; an empty text stays as it is, since a remainder by zero is undefined.
    if (auto json = _random() % 4 ? MutateJson(text, _random) : std::nullopt) return *json;
    if (!text.empty()) text[_random() % text.size()] = static_cast<char>(_random());
    return text;
  }

  // Initialised before the constructor's body runs, which needs the name.
  const Target& _target = *GetParam();
  std::map<std::string, std::string> _corpus;
  Stage _stage;
  // Default seeding repeats the same changes on each run, so a failure can be reproduced.
  std::minstd_rand _random;
};

TEST_P(CorpusTest, EveryKeptInputIsTakenAndPlayed) {
  // Without this an empty folder would pass, as the loop would have nothing to check.
  ASSERT_FALSE(_corpus.empty());
  for (const auto& [name, input] : _corpus) {
    bool taken = false;
    EXPECT_NO_THROW(taken = _target.Read(_stage, input)) << name;
    EXPECT_TRUE(taken) << name;
    EXPECT_NO_THROW(_target.Play(_stage, input)) << name;
  }
}

TEST_P(CorpusTest, ChangedInputsAreTakenOrRefused) {
  int taken = 0;
  for (const auto& [name, input] : _corpus) {
    for (int round = 0; round < 100; ++round) {
      // Odd rounds change the input once, even rounds twice.
      const std::string changed = Mutate(round % 2 ? input : Mutate(input));
      ASSERT_NO_THROW(taken += _target.Read(_stage, changed)) << changed;
    }
  }
  // If each change were refused, the test would exercise nothing but the refusals.
  EXPECT_GT(taken, 0);
}

// Deeper than any input that the fuzzer makes, and than the stack would bear.
TEST_P(CorpusTest, EndlessNestingIsSurvived) {
  const std::string nest = std::string(50'000, '[') + std::string(50'000, ']');
  EXPECT_FALSE(_target.Read(_stage, nest));
  EXPECT_FALSE(_target.Read(_stage, fmt::format(R"({{"arrows": {0}, "resources": {0}}})", nest)));
  // Here the nesting sits inside a string, so the outer text is shallow and may well be taken.
  // What counts is that reading the string's content does not throw.
  for (const char* key : {"AdConfig", "VibrationConfig", "th__AdConfig"}) {
    EXPECT_NO_THROW(_target.Read(_stage, fmt::format(R"({{"{}": "{}"}})", key, nest))) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusTest, testing::ValuesIn(TARGETS), testing::PrintToStringParamName());

}  // namespace
}  // namespace Fuzz
