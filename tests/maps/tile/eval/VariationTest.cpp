#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <span>

#include "maps/tile/pattern/FindCell.h"
#include "maps/tile/pattern/TileEval.h"
#include "noise/NoiseLib.h"
#include "tests/maps/tile/TileTestParams.h"

namespace {

using tilemap::Cell;
using tilemap::findCell;

// The noise that moves a boundary at b, seeded with seed.
float boundaryNoise(float b, double seed) {
  return NoiseLib::simplexNoise1D(static_cast<float>(b * 31.4 + seed));
}

struct SizesCase {
  const char* name;
  std::array<float, 3> sizes;
  std::size_t count;
  double seed;
};

void PrintTo(const SizesCase& c, std::ostream* os) { *os << c.name; }

class JointVariationTest : public testing::TestWithParam<SizesCase> {};

// Walking along a row of varied joints: every point lies in the cell it was given, the counter
// steps by one at each joint, the cells on both sides of a joint agree on where it is, and no
// joint has moved by more than half of the neighbouring cell it moved into.
TEST_P(JointVariationTest, NeighbouringCellsAgreeOnEveryMovedJoint) {
  const SizesCase& c = GetParam();
  const std::span<const float> sizes(c.sizes.data(), c.count);
  float units = 0.0f;
  for (const float s : sizes) units += s;
  constexpr float kScale = 4.0f;
  constexpr float kVariation = 0.5f;

  constexpr float kFrom = -59.993f;  // clear of the period boundaries at negative multiples
  Cell previous = findCell(kFrom, units, sizes, kScale, kVariation, c.seed);
  ASSERT_GE(previous.index, 0);
  int joints = 0;
  for (float x = kFrom; x < 60.0f; x += 0.0137f) {
    const Cell cell = findCell(x, units, sizes, kScale, kVariation, c.seed);
    ASSERT_GE(cell.index, 0) << x;
    ASSERT_LE(cell.start, x);
    ASSERT_GE(cell.end, x);
    if (cell.counter == previous.counter) {
      ASSERT_EQ(cell.start, previous.start) << x;
      ASSERT_EQ(cell.end, previous.end) << x;
      continue;
    }
    ++joints;
    ASSERT_EQ(cell.counter, previous.counter + 1) << x;
    ASSERT_EQ(cell.index, (previous.index + 1) % static_cast<int>(c.count)) << x;
    ASSERT_EQ(cell.start, previous.end) << x;
    previous = cell;
  }
  EXPECT_GT(joints, 20);
}

// Cells of different sizes; the seeds a row and a column start from.
INSTANTIATE_TEST_SUITE_P(Rows, JointVariationTest,
                         testing::Values(SizesCase{"Full", {1.0f}, 1, 3.14},
                                         SizesCase{"FullAndHalf", {1.0f, 0.5f}, 2, 31.41213},
                                         SizesCase{"ThreeSizes", {1.0f, 0.5f, 0.25f}, 3, 7.0}));

// Full cells of 4: the joint at 4c moves by noise times half of the cell it moves into, so it
// stays within 2 of where it was.
TEST(JointVariation, MovedJointsStayWithinHalfTheNeighbouringTile) {
  const std::array<float, 1> full{1.0f};
  for (int c = -10; c <= 10; ++c) {
    SCOPED_TRACE(c);
    const float joint = 4.0f * static_cast<float>(c);
    const Cell cell = findCell(joint + 2.0f, 1.0f, full, 4.0f, 0.5f, 3.14);
    ASSERT_EQ(cell.counter, c);
    const float n = boundaryNoise(joint, 3.14);
    EXPECT_FLOAT_EQ(cell.start, joint + n * 0.5f * 4.0f);
    EXPECT_LE(std::fabs(cell.start - joint), 2.0f);
  }
}

// A point between a joint's place and where the noise moved it belongs to the neighbouring
// cell, with the counter changed by one.
TEST(JointVariation, APointPastAMovedJointBelongsToTheNeighbour) {
  const std::array<float, 1> full{1.0f};
  int checked = 0;
  for (int c = -10; c <= 10; ++c) {
    SCOPED_TRACE(c);
    const float joint = 4.0f * static_cast<float>(c);
    const float moved = joint + boundaryNoise(joint, 3.14) * 0.5f * 4.0f;
    if (std::fabs(moved - joint) < 0.01f) continue;
    ++checked;
    const float between = (joint + moved) * 0.5f;
    const Cell cell = findCell(between, 1.0f, full, 4.0f, 0.5f, 3.14);
    // Without variation the point lies in cell c when right of the joint, c - 1 when left.
    const int unvaried = between >= joint ? c : c - 1;
    EXPECT_EQ(cell.counter, moved > joint ? unvaried - 1 : unvaried + 1);
    EXPECT_EQ(findCell(between, 1.0f, full, 4.0f, 0.0f, 3.14).counter, unvaried);
  }
  EXPECT_GT(checked, 10);
}

// Variation at or below 0.0001 leaves the joints in place.
TEST(JointVariation, TinyVariationIsNone) {
  const std::array<float, 1> full{1.0f};
  const Cell cell = findCell(5.0f, 1.0f, full, 4.0f, 0.0001f, 3.14);
  EXPECT_EQ(cell.start, 4.0f);
  EXPECT_EQ(cell.end, 8.0f);
}

// Rows vary their joints with the row start as seed: with tile width variation two rows of a
// stack bond place their joints differently, and the tiles found keep ids of the rule.
TEST(JointVariation, RowsVaryTheirJointsIndependently) {
  const tilemap::BondPattern pattern = patternOf("0, 1, 1");
  tilemap::TileParams params = bondParams(pattern, 4.0f, 2.0f, 0.0f);
  params.tileWidthVar = 0.5f;
  params.centerMapping = true;
  int differing = 0;
  for (float x = 0.013f; x < 40.0f; x += 0.25f) {
    const tilemap::TilePoint low = tilemap::tileAt(Point3(x, 1.0f, 0.0f), params);
    const tilemap::TilePoint high = tilemap::tileAt(Point3(x, 3.0f, 0.0f), params);
    ASSERT_EQ(low.edge, 1.0f);
    ASSERT_EQ(high.edge, 1.0f);
    const int lowColumn = low.id - (0 - 101) * 1000;
    const int highColumn = high.id - (1 - 101) * 1000;
    EXPECT_LE(std::abs(lowColumn - static_cast<int>(std::floor(x / 4.0f))), 1);
    EXPECT_LE(std::abs(highColumn - static_cast<int>(std::floor(x / 4.0f))), 1);
    if (low.centre.x != high.centre.x) ++differing;
  }
  EXPECT_GT(differing, 0);
}

// Stack bond of 4 x 2 tiles without gaps, both variations 0.5: the joints between rows at 2r
// move by the noise seeded with 3.14 times 0.5 x 2, and the joints within a row at 4c by the
// noise seeded with y0 x 1.325 + 31.41213 (y0 the row's moved start, the seed in double
// precision) times 0.5 x 4. No joint moves by more than half a tile, so the middle of every
// unvaried tile stays on its tile, whose centre lies halfway between its moved joints.
TEST(JointVariation, RowsAndColumnsTakeTheirOwnSeeds) {
  const tilemap::BondPattern pattern = patternOf("0, 1, 1");
  tilemap::TileParams params = bondParams(pattern, 4.0f, 2.0f, 0.0f);
  params.tileHeightVar = 0.5f;
  params.tileWidthVar = 0.5f;
  for (int r = -3; r <= 3; ++r) {
    const float y0 = 2.0f * r + boundaryNoise(2.0f * r, 3.14);
    const float y1 = 2.0f * (r + 1) + boundaryNoise(2.0f * (r + 1), 3.14);
    const double columnSeed = static_cast<double>(y0) * 1.325 + 31.41213;
    for (int c = -3; c <= 3; ++c) {
      SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
      const float x0 = 4.0f * c + boundaryNoise(4.0f * c, columnSeed) * 2.0f;
      const float x1 = 4.0f * (c + 1) + boundaryNoise(4.0f * (c + 1), columnSeed) * 2.0f;
      const Point3 middle(4.0f * c + 2.0f, 2.0f * r + 1.0f, 0.0f);
      const tilemap::TilePoint tile = tilemap::tileAt(middle, params);
      ASSERT_EQ(tile.id, (r - 101) * 1000 + c);
      EXPECT_EQ(tile.centre.x, x0 + (x1 - x0) * 0.5f);
      EXPECT_EQ(tile.centre.y, y0 + (y1 - y0) * 0.5f);
    }
  }
}

// Gap variation: each side gives up half a gap times 1 + noise x variation, the noise read at
// the side before shrinking with the seed id x 1.23 + 0.1234.
TEST(GapVariation, EachSideShrinksByItsOwnNoise) {
  tilemap::TileParams params;
  params.edgeWidth = 0.4f;
  params.edgeheight = 0.0f;
  params.edgeWidthVar = 1.0f;
  params.edgeWidthVarOn = true;
  const tilemap::TileBounds bounds{0.0f, 4.0f, 0.0f, 2.0f};
  for (const int32_t id : {7, -101000, 12345}) {
    SCOPED_TRACE(id);
    const double seed = static_cast<double>(static_cast<float>(id) * 1.23f + 0.1234f);
    const float left = 0.2f * (1.0f + boundaryNoise(0.0f, seed));
    const float right = 4.0f - 0.2f * (1.0f + boundaryNoise(4.0f, seed));
    auto edgeAt = [&](float x) {
      return tilemap::evalTile(Point3(x, 1.0f, 0.0f), bounds, params, id, false).edge;
    };
    EXPECT_EQ(edgeAt(left + 1e-4f), 1.0f);
    EXPECT_EQ(edgeAt(right - 1e-4f), 1.0f);
    if (left > 1e-4f) {
      EXPECT_EQ(edgeAt(left - 1e-4f), tilemap::kGapEdge);
    }
    EXPECT_EQ(edgeAt(right + 1e-4f), tilemap::kGapEdge);
  }
}

}  // namespace
