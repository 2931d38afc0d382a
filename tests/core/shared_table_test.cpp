// The engine's copies share the factor table until one changes it: a change
// through one copy must never reach another, whichever is changed first.
#include "engine/shared_table.h"

#include <gtest/gtest.h>

#include <utility>

namespace quorvel {
namespace {

TEST(SharedTable, AChangeReachesOnlyTheCopyChanged) {
  SharedTable<int, 4> original;
  original[1] = 7;
  SharedTable<int, 4> copy = original;
  copy[1] = 8;
  original[2] = 9;
  EXPECT_EQ(original[1], 7);
  EXPECT_EQ(copy[1], 8);
  EXPECT_EQ(copy[2], 0);

  // A copy of a copy, changed through the whole array, and one moved from.
  SharedTable<int, 4> third = copy;
  third.all().fill(5);
  EXPECT_EQ(copy[1], 8);
  SharedTable<int, 4> moved = std::move(copy);
  EXPECT_EQ(moved[1], 8);
  EXPECT_EQ(copy[1], 8);  // NOLINT(bugprone-use-after-move): a table moved from stays whole
  moved[1] = 1;
  EXPECT_EQ(copy[1], 8);
  EXPECT_EQ(third[1], 5);
}

}  // namespace
}  // namespace quorvel
