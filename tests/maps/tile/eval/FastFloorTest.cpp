/*
 * Checks the floor that turns a quotient into a cell number, together with the range check that
 * belongs to it. Both get the same quotient, because fastFloor returns a number even for unusable
 * input: NaN gives 0, which looks like an ordinary cell until cellQuotientInRange rejects it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "maps/tile/pattern/FindCell.h"

namespace {

using tilemap::cellQuotientInRange;
using tilemap::fastFloor;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct FloorCase {
  float q;
  int floor;
  bool inRange;
};

void PrintTo(const FloorCase& c, std::ostream* os) { *os << "q " << c.q; }

class FastFloorTest : public testing::TestWithParam<FloorCase> {};

// For example, -0.5 truncates to 0 and steps down to -1. The value 2147483520 is the largest float
// below 2^31. At -2^31 the step down would leave the 32-bit range, so that quotient already counts
// as out of range.
TEST_P(FastFloorTest, TruncatesAndStepsDownBelowZero) {
  EXPECT_EQ(fastFloor(GetParam().q), GetParam().floor);
  EXPECT_EQ(cellQuotientInRange(GetParam().q), GetParam().inRange);
}

// A negative whole number steps down too: -2 gives -3. Beyond the 32-bit range the result
// saturates and the quotient counts as out of range.
INSTANTIATE_TEST_SUITE_P(
    Cases, FastFloorTest,
    testing::Values(FloorCase{0.0f, 0, true}, FloorCase{-0.0f, 0, true}, FloorCase{0.5f, 0, true},
                    FloorCase{1.0f, 1, true}, FloorCase{2.9f, 2, true}, FloorCase{-0.5f, -1, true},
                    FloorCase{-1.0f, -2, true}, FloorCase{-2.0f, -3, true},
                    FloorCase{-2.5f, -3, true}, FloorCase{1e9f, 1000000000, true},
                    FloorCase{2147483520.0f, 2147483520, true},
                    FloorCase{-2147483520.0f, -2147483521, true},
                    FloorCase{2147483648.0f, INT_MAX, false},
                    FloorCase{-2147483648.0f, INT_MIN, false}, FloorCase{3e9f, INT_MAX, false},
                    FloorCase{-3e9f, INT_MIN, false}, FloorCase{kInf, INT_MAX, false},
                    FloorCase{-kInf, INT_MIN, false}, FloorCase{kNaN, 0, false}));

}  // namespace
