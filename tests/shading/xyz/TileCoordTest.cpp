#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shading/XYZTile.h"

namespace {

struct TileCase {
  int mode;
  float in;
  bool kept;
  float out;
};

class TileCoordCases : public ::testing::TestWithParam<TileCase> {};

TEST_P(TileCoordCases, FoldsAndKeepsAsTheModeSays) {
  const TileCase c = GetParam();
  float v = c.in;
  EXPECT_EQ(TileCoord(c.mode, v), c.kept);
  EXPECT_NEAR(v, c.out, 1e-6f) << "mode " << c.mode << " at " << c.in;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Modes, TileCoordCases,
    ::testing::Values(
        // u = -0.25 and u = 1.25 in every mode.
        TileCase{kTileContinue, -0.25f, true, -0.25f}, TileCase{kTileStretch, -0.25f, true, 0.0f},
        TileCase{kTileTile, -0.25f, true, 0.75f}, TileCase{kTileMirror, -0.25f, true, 0.25f},
        TileCase{kTileNone, -0.25f, false, -0.25f}, TileCase{kTileContinue, 1.25f, true, 1.25f},
        TileCase{kTileStretch, 1.25f, true, 1.0f}, TileCase{kTileTile, 1.25f, true, 0.25f},
        TileCase{kTileMirror, 1.25f, true, 0.75f}, TileCase{kTileNone, 1.25f, false, 1.25f},
        // Mirror alternates direction with each whole unit, on either side of zero.
        TileCase{kTileMirror, 2.5f, true, 0.5f}, TileCase{kTileMirror, 3.25f, true, 0.75f},
        TileCase{kTileMirror, -1.75f, true, 0.25f}, TileCase{kTileTile, -2.25f, true, 0.75f},
        // "None" keeps both ends of 0..1.
        TileCase{kTileNone, 0.0f, true, 0.0f}, TileCase{kTileNone, 1.0f, true, 1.0f},
        TileCase{kTileNone, 0.5f, true, 0.5f},
        // Stretch takes not-a-number to 0.
        TileCase{kTileStretch, kNaN, true, 0.0f},
        // Modes outside 0..4 leave the coordinate alone.
        TileCase{-1, 7.5f, true, 7.5f}, TileCase{5, -3.0f, true, -3.0f},
        // Beyond 2^24 every float is an even whole number: both folds give 0.
        TileCase{kTileMirror, 1e30f, true, 0.0f}, TileCase{kTileTile, -1e30f, true, 0.0f},
        TileCase{kTileMirror, 33554436.0f, true, 0.0f}));

TEST(TileCoord, NoneRejectsNotANumber) {
  float v = kNaN;
  EXPECT_FALSE(TileCoord(kTileNone, v));
}

// An infinite coordinate has no position inside a tile; folding it must not convert it to an
// integer (undefined behaviour) and gives not-a-number, which "Stretch" later maps to 0.
TEST(TileCoord, MirrorOfInfinityIsNotANumber) {
  float v = std::numeric_limits<float>::infinity();
  EXPECT_TRUE(TileCoord(kTileMirror, v));
  EXPECT_TRUE(std::isnan(v));
}

}  // namespace
