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

// An outline with room for no snake once divided by zero and killed the generator.
TEST(Generator, RefusesAShapeTooSmallForASnake) {
  Shape speck{"Speck", {{5, 5}, Shape::OUTSIDE}};
  speck.tints[{2, 2}] = speck.tints[{3, 2}] = Shape::ANY_TINT;
  EXPECT_THROW(Generate(MakeRecipe(7, {{7, speck}})), std::runtime_error);
}

}  // namespace
}  // namespace LevelMaker
