/*
 * Checks two lookup tables entry by entry: the permutation for completeness, its doubled layout
 * and first values, and the traversal table by recomputing which entry each ordering of four
 * coordinates selects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "noise/NoiseLib.h"

namespace {

TEST(NoisePermutation, IsOnePermutationOfAllBytesWrittenTwice) {
  std::array<int, 256> seen{};
  for (int i = 0; i < 256; ++i) ++seen[NoiseLib::noisePermutation[i]];
  EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }));
  for (int i = 0; i < 256; ++i) {
    // With the second copy, a sum of two byte values, at most 510, can index the table without
    // wrapping.
    EXPECT_EQ(NoiseLib::noisePermutation[i + 256], NoiseLib::noisePermutation[i]) << i;
  }
}

TEST(NoisePermutation, BeginsWithThePublishedEntries) {
  const int start[] = {151, 160, 137, 91, 90, 15, 131, 13};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(NoiseLib::noisePermutation[i], start[i]) << i;
}

// Every strict ordering of four values: the entry at its comparison code holds the ranks.
TEST(SimplexTraversal, HoldsTheRanksOfEveryStrictOrdering) {
  // Must start sorted: next_permutation returns false after the last ordering, so any earlier than
  // the start would be missed.
  std::array<int, 4> rank = {0, 1, 2, 3};
  std::array<bool, 64> used{};
  do {
    const int x = rank[0], y = rank[1], z = rank[2], w = rank[3];
    // One bit per pair: ranks {1, 0, 2, 3} make only x > y true, so code 32.
    const int code =
        32 * (x > y) + 16 * (x > z) + 8 * (y > z) + 4 * (x > w) + 2 * (y > w) + (z > w);
    used[code] = true;
    for (int a = 0; a < 4; ++a) {
      EXPECT_EQ(NoiseLib::simplexTraversal[code][a], rank[a]) << "code " << code;
    }
  } while (std::next_permutation(rank.begin(), rank.end()));

  // The 4! = 24 orderings leave 64 - 24 = 40 codes that contradict themselves, such as x > y and y
  // > z without x > z.
  int unused = 0;
  for (int code = 0; code < 64; ++code) {
    if (used[code]) continue;
    ++unused;
    for (int a = 0; a < 4; ++a) EXPECT_EQ(NoiseLib::simplexTraversal[code][a], 0) << code;
  }
  EXPECT_EQ(unused, 40);
}

TEST(SimplexTraversal, NamedEntries) {
  struct Case {
    int code;
    int ranks[4];
  } cases[] = {{0, {0, 1, 2, 3}}, {1, {0, 1, 3, 2}}, {63, {3, 2, 1, 0}}};
  for (const Case& c : cases) {
    for (int a = 0; a < 4; ++a) EXPECT_EQ(NoiseLib::simplexTraversal[c.code][a], c.ranks[a]);
  }
}

}  // namespace
