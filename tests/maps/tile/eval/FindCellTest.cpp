/*
 * Checks how findCell places a coordinate in an endlessly repeated row of cell sizes, and when it
 * reports none through index -1. One parameterised suite compares index, bounds and running
 * counter on both sides of zero. A second feeds zero, non-finite and overly large inputs, and a
 * last test passes an empty size list.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "maps/tile/pattern/FindCell.h"

namespace {

using tilemap::Cell;
using tilemap::findCell;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A full and a half cell, scaled by 4: period 6, cells [0, 4) and [4, 6).
constexpr std::array<float, 2> kFullAndHalf{1.0f, 0.5f};

struct CellCase {
  float x;
  int index;
  float start;
  float end;
  // For x = -1 the period is floor(-1 / 6) = -1 and the cell in it is 1, so the counter is -1 * 2
  // + 1 = -1.
  int counter;
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << "x " << c.x; }

class FindCellTest : public testing::TestWithParam<CellCase> {};

TEST_P(FindCellTest, FindsTheCellOfTheRepeatedSizes) {
  const CellCase& c = GetParam();
  // The 1.5 is the sum of kFullAndHalf and must change with it, since units times scale gives the
  // period.
  const Cell cell = findCell(c.x, 1.5f, kFullAndHalf, 4.0f, 0.0f, 3.14);
  ASSERT_EQ(cell.index, c.index);
  // Rows that expect no cell carry zeros as fillers for the bounds and counter, so these are not
  // compared.
  if (c.index < 0) return;
  EXPECT_EQ(cell.start, c.start);
  EXPECT_EQ(cell.end, c.end);
  EXPECT_EQ(cell.counter, c.counter);
}

// The counter numbers the cells of all periods in a row: 2 per period. An exact negative
// multiple of the period is found by no cell.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindCellTest,
    testing::Values(CellCase{0.0f, 0, 0.0f, 4.0f, 0}, CellCase{3.9f, 0, 0.0f, 4.0f, 0},
                    CellCase{4.0f, 1, 4.0f, 6.0f, 1}, CellCase{5.0f, 1, 4.0f, 6.0f, 1},
                    CellCase{7.0f, 0, 6.0f, 10.0f, 2}, CellCase{11.0f, 1, 10.0f, 12.0f, 3},
                    CellCase{-1.0f, 1, -2.0f, 0.0f, -1}, CellCase{-3.0f, 0, -6.0f, -2.0f, -2},
                    CellCase{-7.0f, 1, -8.0f, -6.0f, -3}, CellCase{-6.0f, -1, 0, 0, 0},
                    CellCase{-12.0f, -1, 0, 0, 0}));

struct NoCellCase {
  const char* name;
  float x;
  float units;
  float scale;
};

void PrintTo(const NoCellCase& c, std::ostream* os) { *os << c.name; }

class FindNoCellTest : public testing::TestWithParam<NoCellCase> {};

TEST_P(FindNoCellTest, GivesNoCell) {
  const NoCellCase& c = GetParam();
  // Each input must be refused both with joints in place and with joints moved by noise.
  for (const float variation : {0.0f, 0.5f}) {
    EXPECT_EQ(findCell(c.x, c.units, kFullAndHalf, c.scale, variation, 3.14).index, -1);
  }
}

// 1e11 / 6 is about 1.7e10 periods, already past 32 bits. 9e9 / 6 = 1.5e9 periods still fit, but
// two cells per period bring the counter to 3e9, which does not.
INSTANTIATE_TEST_SUITE_P(Cases, FindNoCellTest,
                         testing::Values(NoCellCase{"ZeroUnits", 1.0f, 0.0f, 4.0f},
                                         NoCellCase{"ZeroScale", 1.0f, 1.5f, 0.0f},
                                         NoCellCase{"ZeroUnitsAtZero", 0.0f, 0.0f, 4.0f},
                                         NoCellCase{"NaNPoint", kNaN, 1.5f, 4.0f},
                                         NoCellCase{"InfinitePoint", kInf, 1.5f, 4.0f},
                                         NoCellCase{"NegativeInfinitePoint", -kInf, 1.5f, 4.0f},
                                         NoCellCase{"PeriodCountBeyond32Bits", 1e11f, 1.5f, 4.0f},
                                         NoCellCase{"CounterBeyond32Bits", 9e9f, 1.5f, 4.0f},
                                         NoCellCase{"NaNUnits", 1.0f, kNaN, 4.0f},
                                         NoCellCase{"InfiniteUnits", 1.0f, kInf, 4.0f},
                                         NoCellCase{"InfiniteScale", 1.0f, 1.5f, kInf}));

TEST(FindCell, NoSizesGiveNoCell) {
  // Units of 1 keep the period at a valid 4, so only the empty list can cause the -1.
  EXPECT_EQ(findCell(1.0f, 1.0f, {}, 4.0f, 0.0f, 3.14).index, -1);
  EXPECT_EQ(findCell(1.0f, 1.0f, {}, 4.0f, 0.5f, 3.14).index, -1);
}

}  // namespace
