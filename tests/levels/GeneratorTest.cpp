#include <gtest/gtest.h>

#include "StoredLevels.h"
#include "levels/Generator.h"

namespace LevelMaker {
namespace {

// Small boards only, to stay quick: a plain one, an outline with a way blocker, a portal, a black hole.
TEST(Generator, MakesTheShippedFilesAgain) {
  const Outlines outlines = ReadOutlines(OUTLINES_FILE);
  for (int number : {7, 20, 32, 36}) {
    EXPECT_EQ(ToText(Generate(MakeRecipe(number, outlines))), StoredText(number))
        << "Level " << number << " is out of date: run scripts/make-levels";
  }
}

}  // namespace
}  // namespace LevelMaker
