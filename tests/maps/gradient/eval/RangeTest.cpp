/*
 * Checks applyRange, which maps a position to (s - min) / (max - min), applies the loop mode to
 * the result and writes it back in place. Its return value says whether the position can be used;
 * in these cases a refusal comes only from the None loop. The table covers ordinary positions, and
 * the edge tests cover empty ranges, huge values, infinities and NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "maps/gradient/pattern/GradientRange.h"

namespace {

using namespace gradientmap;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct RangeCase {
  float s, rangeMin, rangeMax;
  int loop;
  bool usable;
  float expected;  // compared when usable
};

std::string Name(const ::testing::TestParamInfo<RangeCase>& info) {
  return "Case" + std::to_string(info.index);
}

class ApplyRange : public ::testing::TestWithParam<RangeCase> {};

// The return value is asserted first, and a refused position is not compared, since its value has
// no meaning then.
TEST_P(ApplyRange, MapsTheRangeAndLoops) {
  const RangeCase& c = GetParam();
  float s = c.s;
  ASSERT_EQ(applyRange(s, c.rangeMin, c.rangeMax, c.loop), c.usable);
  if (c.usable) {
    EXPECT_NEAR(s, c.expected, 1e-6f);
  }
}

// Tile keeps s - floor(s), so -0.25 gives 0.75. Mirror runs backwards in odd intervals: 1.25 gives
// 1 - 0.25 = 0.75. None judges the mapped position and not the input: 0.75 lies inside 0..1 but
// maps to 2 in the range 0.25..0.5 and is refused, while 0.4 maps to 0.6 and is kept.
INSTANTIATE_TEST_SUITE_P(Loops, ApplyRange,
                         ::testing::Values(
                             // Range 0.25..0.5: 0.625 is 1.5 and 0.75 is 2 after the division.
                             RangeCase{0.625f, 0.25f, 0.5f, kLoopTile, true, 0.5f},
                             RangeCase{0.625f, 0.25f, 0.5f, kLoopMirror, true, 0.5f},
                             RangeCase{0.75f, 0.25f, 0.5f, kLoopTile, true, 0.0f},
                             RangeCase{0.75f, 0.25f, 0.5f, kLoopMirror, true, 0.0f},
                             RangeCase{0.75f, 0.25f, 0.5f, kLoopStretch, true, 2.0f},
                             RangeCase{0.3f, 0.25f, 0.5f, kLoopStretch, true, 0.2f},
                             // Tile of negative positions wraps into 0..1.
                             RangeCase{-0.25f, 0.0f, 1.0f, kLoopTile, true, 0.75f},
                             RangeCase{-1.0f, 0.0f, 1.0f, kLoopTile, true, 0.0f},
                             RangeCase{2.75f, 0.0f, 1.0f, kLoopTile, true, 0.75f},
                             // Mirror goes back and forth.
                             RangeCase{-0.25f, 0.0f, 1.0f, kLoopMirror, true, 0.25f},
                             RangeCase{1.25f, 0.0f, 1.0f, kLoopMirror, true, 0.75f},
                             RangeCase{-1.25f, 0.0f, 1.0f, kLoopMirror, true, 0.75f},
                             RangeCase{2.25f, 0.0f, 1.0f, kLoopMirror, true, 0.25f},
                             // None keeps positions inside 0..1 and gives no colour outside.
                             RangeCase{0.5f, 0.0f, 1.0f, kLoopNone, true, 0.5f},
                             RangeCase{0.0f, 0.0f, 1.0f, kLoopNone, true, 0.0f},
                             RangeCase{1.0f, 0.0f, 1.0f, kLoopNone, true, 1.0f},
                             RangeCase{0.4f, 0.25f, 0.5f, kLoopNone, true, 0.6f},
                             RangeCase{1.01f, 0.0f, 1.0f, kLoopNone, false, 0.0f},
                             RangeCase{-0.01f, 0.0f, 1.0f, kLoopNone, false, 0.0f},
                             RangeCase{0.75f, 0.25f, 0.5f, kLoopNone, false, 0.0f},
                             RangeCase{kNaN, 0.0f, 1.0f, kLoopNone, false, 0.0f},
                             // A loop value outside the list stretches.
                             RangeCase{3.0f, 0.0f, 2.0f, 7, true, 1.5f}),
                         Name);

// The width is 0, so 0.1 / 0 is +infinity, -0.1 / 0 is -infinity and 0 / 0 is NaN. All three still
// count as usable. NaN is unequal to itself, so it needs isnan instead of a comparison.
TEST(ApplyRangeEdges, AnEmptyRangeGivesInfinitiesOrNotANumberUnderStretch) {
  float above = 0.6f, below = 0.4f, at = 0.5f;
  EXPECT_TRUE(applyRange(above, 0.5f, 0.5f, kLoopStretch));
  EXPECT_TRUE(applyRange(below, 0.5f, 0.5f, kLoopStretch));
  EXPECT_TRUE(applyRange(at, 0.5f, 0.5f, kLoopStretch));
  EXPECT_EQ(above, kInf);
  EXPECT_EQ(below, -kInf);
  EXPECT_TRUE(std::isnan(at));
}

// 3e9 does not fit in a signed 32-bit integer and 1e20 does not fit in 64 bits, so the whole part
// has to stay in floating point, including its odd or even test.
TEST(ApplyRangeEdges, HugeAndInfinitePositionsLoopWithoutAnIntegerOverflow) {
  // 3e9 and 1e20 are whole (even) numbers: both loops give 0.
  for (float big : {3.0e9f, 1.0e20f, -1.0e20f}) {
    float tile = big, mirror = big;
    EXPECT_TRUE(applyRange(tile, 0.0f, 1.0f, kLoopTile));
    EXPECT_TRUE(applyRange(mirror, 0.0f, 1.0f, kLoopMirror));
    EXPECT_EQ(tile, 0.0f) << big;
    EXPECT_EQ(mirror, 0.0f) << big;
  }
  // An odd whole number is mirrored to 1 - s + i = 1.
  float odd = 16777215.0f;
  EXPECT_TRUE(applyRange(odd, 0.0f, 1.0f, kLoopMirror));
  EXPECT_EQ(odd, 1.0f);
  // Infinity minus its own whole part is NaN. The call still returns true, so a caller has to cope
  // with a NaN position.
  for (int loop : {kLoopTile, kLoopMirror}) {
    float inf = kInf, nan = kNaN;
    EXPECT_TRUE(applyRange(inf, 0.0f, 1.0f, loop));
    EXPECT_TRUE(applyRange(nan, 0.0f, 1.0f, loop));
    EXPECT_TRUE(std::isnan(inf)) << loop;
    EXPECT_TRUE(std::isnan(nan)) << loop;
  }
}

}  // namespace
