/*
 * Checks that FreedBy calls its function once for a held pointer and not for null.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/FreedBy.h"

namespace {

int s_freed = 0;

void CountAndFree(int* held) {
  ++s_freed;
  std::free(held);
}

TEST(FreedByTest, FreesOnceWithTheLibrarysFunctionAndNeverANull) {
  s_freed = 0;
  {
    const FreedBy<int, CountAndFree> held(static_cast<int*>(std::malloc(sizeof(int))));
    const FreedBy<int, CountAndFree> none;
    // The function is part of the type and takes no room.
    static_assert(sizeof(held) == sizeof(int*));
  }
  EXPECT_EQ(s_freed, 1);
}

}  // namespace
