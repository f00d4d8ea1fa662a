/*
 * Checks the factor that fades a tile towards its sides and corners: 1 on the open face, less near
 * a softened side, and kGapEdge where a round corner is cut away. The tests work at three levels:
 * softenProfile gives the falloff over a distance, edgeFactor applies it to a point within one
 * tile, and tileAt first finds the tile in a pattern and shrinks it by the gaps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "maps/tile/pattern/TileEdge.h"
#include "maps/tile/pattern/TileEval.h"
#include "tests/maps/tile/TileTestParams.h"

namespace {

using tilemap::edgeFactor;
using tilemap::kGapEdge;
using tilemap::softenProfile;

// The distance from the side is e and the soften radius is s; the formulas below use t = e / s.
struct ProfileCase {
  float e, s;
  int type;
  float value;
};

// GoogleTest finds this overload through the namespace of its argument, so it must stay beside the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const ProfileCase& c, std::ostream* os) {
  *os << "e " << c.e << ", s " << c.s << ", type " << c.type;
}

class SoftenProfileTest : public testing::TestWithParam<ProfileCase> {};

TEST_P(SoftenProfileTest, FallsOffByType) {
  const ProfileCase& c = GetParam();
  EXPECT_NEAR(softenProfile(c.e, c.s, c.type), c.value, 1e-6f);
}

// A worked smooth case: e = 0.025 and s = 0.1 give t = 0.25, and (3 - 0.5) * 0.0625 = 0.15625.
// Distances outside 0..s are tried for the smooth type only.
INSTANTIATE_TEST_SUITE_P(Cases, SoftenProfileTest,
                         testing::Values(
                             // Linear: t = e / s.
                             ProfileCase{0.05f, 0.1f, tilemap::kSoftenLinear, 0.5f},
                             ProfileCase{0.0f, 0.1f, tilemap::kSoftenLinear, 0.0f},
                             // Round: sqrt(1 - (1 - t)^2); sqrt(0.75) at half the radius.
                             ProfileCase{0.05f, 0.1f, tilemap::kSoftenRound, 0.8660254f},
                             ProfileCase{0.0f, 0.1f, tilemap::kSoftenRound, 0.0f},
                             ProfileCase{0.1f, 0.1f, tilemap::kSoftenRound, 1.0f},
                             // Smooth: (3 - 2t) t^2, clamped outside 0..1.
                             ProfileCase{0.05f, 0.1f, tilemap::kSoftenSmooth, 0.5f},
                             ProfileCase{0.025f, 0.1f, tilemap::kSoftenSmooth, 0.15625f},
                             ProfileCase{-1.0f, 1.0f, tilemap::kSoftenSmooth, 0.0f},
                             ProfileCase{2.0f, 1.0f, tilemap::kSoftenSmooth, 1.0f},
                             // None, and types outside the list.
                             ProfileCase{0.05f, 0.1f, tilemap::kSoftenNone, 1.0f},
                             ProfileCase{0.05f, 0.1f, 7, 1.0f},
                             ProfileCase{0.05f, 0.1f, -1, 1.0f}));

// The point x, y is measured from the tile's lower left corner, and w by h is the tile's size
// after shrinking. Most cases use 3.9 by 1.9, a 4 by 2 tile less a gap of 0.1.
struct EdgeCase {
  const char* name;
  float x, y;
  float w, h;
  int soften;
  float softenRadius;
  bool round;
  float roundRadius;
  float edge;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class EdgeFactorTest : public testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeFactorTest, SoftensSidesAndRoundsCorners) {
  const EdgeCase& c = GetParam();
  tilemap::TileParams params;
  params.soften = c.soften;
  params.softenRadius = c.softenRadius;
  params.roundCorners = c.round;
  params.roundRadius = c.roundRadius;
  const tilemap::EdgeResult result = edgeFactor(c.x, c.y, c.w, c.h, params);
  // For a point cut away only the edge is checked, so uvw carries no promise there. On the tile,
  // uvw is the position over the size, whatever the soften and corner settings.
  if (c.edge == kGapEdge) {
    EXPECT_EQ(result.edge, kGapEdge);
    return;
  }
  EXPECT_NEAR(result.edge, c.edge, 1e-5f);
  EXPECT_NEAR(result.uvw.x, c.x / c.w, 1e-6f);
  EXPECT_NEAR(result.uvw.y, c.y / c.h, 1e-6f);
  EXPECT_EQ(result.uvw.z, 0.0f);
}

constexpr int kNone = tilemap::kSoftenNone;
constexpr int kLinear = tilemap::kSoftenLinear;
constexpr int kRound = tilemap::kSoftenRound;
constexpr int kSmooth = tilemap::kSoftenSmooth;

INSTANTIATE_TEST_SUITE_P(
    Sides, EdgeFactorTest,
    testing::Values(
        EdgeCase{"NoneNearLeft", 0.05f, 0.95f, 3.9f, 1.9f, kNone, 0.1f, false, 0, 1.0f},
        EdgeCase{"LinearNearLeft", 0.05f, 0.95f, 3.9f, 1.9f, kLinear, 0.1f, false, 0, 0.5f},
        EdgeCase{"RoundNearLeft", 0.05f, 0.95f, 3.9f, 1.9f, kRound, 0.1f, false, 0, 0.8660254f},
        EdgeCase{"SmoothNearLeft", 0.05f, 0.95f, 3.9f, 1.9f, kSmooth, 0.1f, false, 0, 0.5f},
        EdgeCase{"LinearNearRight", 3.88f, 0.95f, 3.9f, 1.9f, kLinear, 0.1f, false, 0, 0.2f},
        EdgeCase{"LinearNearBottom", 1.0f, 0.04f, 3.9f, 1.9f, kLinear, 0.1f, false, 0, 0.4f},
        EdgeCase{"LinearNearTop", 1.0f, 1.87f, 3.9f, 1.9f, kLinear, 0.1f, false, 0, 0.3f},
        EdgeCase{"LinearNearLeftAndBottom", 0.03f, 0.06f, 3.9f, 1.9f, kLinear, 0.1f, false, 0,
                 0.3f},
        EdgeCase{"LinearNearRightAndTop", 3.86f, 1.88f, 3.9f, 1.9f, kLinear, 0.1f, false, 0, 0.2f},
        EdgeCase{"LinearOpenFace", 1.0f, 0.95f, 3.9f, 1.9f, kLinear, 0.1f, false, 0, 1.0f},
        // A radius above half the tile: the left and bottom sides win over the right and top
        // (distances 0.7 and 0.75 rather than 0.3 and 0.25).
        EdgeCase{"LeftAndBottomWin", 0.7f, 0.75f, 1.0f, 1.0f, kLinear, 0.8f, false, 0, 0.875f},
        EdgeCase{"ZeroRadius", 0.0f, 0.0f, 3.9f, 1.9f, kLinear, 0.0f, false, 0, 1.0f}));

// With a radius of 0.3 the lower left arc is centred on (0.3, 0.3). The point (0.05, 0.05) is
// about 0.354 away and cut off, while (0.1, 0.1) is about 0.283 away and kept. OnlyOneSideNear
// lies outside the corner square, since its y of 1.0 is beyond the radius, so rounding leaves it
// alone.
INSTANTIATE_TEST_SUITE_P(
    Corners, EdgeFactorTest,
    testing::Values(
        EdgeCase{"CutAwayLowerLeft", 0.01f, 0.01f, 3.9f, 1.9f, kNone, 0, true, 0.3f, kGapEdge},
        EdgeCase{"CutAwayLowerRight", 3.89f, 0.01f, 3.9f, 1.9f, kNone, 0, true, 0.3f, kGapEdge},
        EdgeCase{"CutAwayUpperLeft", 0.01f, 1.89f, 3.9f, 1.9f, kNone, 0, true, 0.3f, kGapEdge},
        EdgeCase{"CutAwayUpperRight", 3.89f, 1.89f, 3.9f, 1.9f, kNone, 0, true, 0.3f, kGapEdge},
        EdgeCase{"OutsideTheArc", 0.05f, 0.05f, 3.9f, 1.9f, kNone, 0, true, 0.3f, kGapEdge},
        EdgeCase{"InsideTheArc", 0.1f, 0.1f, 3.9f, 1.9f, kNone, 0, true, 0.3f, 1.0f},
        EdgeCase{"AtTheRadius", 0.3f, 0.3f, 3.9f, 1.9f, kNone, 0, true, 0.3f, 1.0f},
        EdgeCase{"InsideTheUpperRightArc", 3.65f, 1.65f, 3.9f, 1.9f, kNone, 0, true, 0.3f, 1.0f},
        // Softened along the arc: e = 0.3 - sqrt(0.08) from the circle, over the radius 0.1.
        EdgeCase{"SoftArc", 0.1f, 0.1f, 3.9f, 1.9f, kLinear, 0.1f, true, 0.3f, 0.17157288f},
        // Far enough from the arc, the straight sides decide: here neither is near.
        EdgeCase{"BeyondTheSoftArc", 0.2f, 0.2f, 3.9f, 1.9f, kLinear, 0.1f, true, 0.3f, 1.0f},
        EdgeCase{"OnlyOneSideNear", 0.01f, 1.0f, 3.9f, 1.9f, kNone, 0, true, 0.3f, 1.0f}));

// Through the lookup: stack bond 4 by 2 with gaps of 0.1, so the shrunk tile starts at 0.05.
TEST(EdgeFactor, LinearSoftenHalfwayInsideTheLeftSideOfATile) {
  const tilemap::BondPattern pattern = patternOf("0, 1, 1");
  tilemap::TileParams params = bondParams(pattern, 4.0f, 2.0f, 0.1f);
  params.soften = tilemap::kSoftenLinear;
  params.softenRadius = 0.1f;
  // The point is 0.1 - 0.05 = 0.05 inside the left side, half the soften radius. Its y of 1.0
  // keeps it away from the bottom and top.
  EXPECT_NEAR(tilemap::tileAt(Point3(0.1f, 1.0f, 0.0f), params).edge, 0.5f, 1e-5f);
}

TEST(EdgeFactor, NoSoftenIsOneEverywhereOnTheTile) {
  const tilemap::BondPattern pattern = patternOf("0, 1, 1");
  tilemap::TileParams params = bondParams(pattern, 4.0f, 2.0f, 0.1f);
  // A radius without a soften type must have no effect.
  params.softenRadius = 0.1f;
  int onTile = 0;
  for (float x = 0.0f; x < 4.0f; x += 0.013f) {
    for (float y = 0.0f; y < 2.0f; y += 0.017f) {
      const float edge = tilemap::tileAt(Point3(x, y, 0.0f), params).edge;
      ASSERT_TRUE(edge == 1.0f || edge == kGapEdge) << x << ", " << y;
      onTile += edge == 1.0f ? 1 : 0;
    }
  }
  // Guards against a lookup that puts every point in the gap, which the loop alone would accept.
  EXPECT_GT(onTile, 0);
}

TEST(EdgeFactor, RoundCornersThroughTheLookup) {
  const tilemap::BondPattern pattern = patternOf("0, 1, 1");
  tilemap::TileParams params = bondParams(pattern, 4.0f, 2.0f, 0.1f);
  params.roundCorners = true;
  params.roundRadius = 0.3f;
  // This point is 0.01 inside the shrunk tile on both axes, but about 0.41 from the arc's centre
  // at (0.35, 0.35), so it is cut away. The next check uses that centre itself.
  EXPECT_EQ(tilemap::tileAt(Point3(0.06f, 0.06f, 0.0f), params).edge, kGapEdge);
  EXPECT_EQ(tilemap::tileAt(Point3(0.35f, 0.35f, 0.0f), params).edge, 1.0f);
  // The same point is on the tile once rounding is off, so it was the corner and not the gap that
  // removed it.
  params.roundCorners = false;
  EXPECT_EQ(tilemap::tileAt(Point3(0.06f, 0.06f, 0.0f), params).edge, 1.0f);
}

}  // namespace
