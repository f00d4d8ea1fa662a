#include <cmath>

#include "sdk/Random.h"
#include "shading/XYZTile.h"
#include "tests/shading/xyz/XYZFixture.h"
#include "tests/support/RecordingShadeContext.h"

namespace {

class Bump : public MappingTest {
 protected:
  Bump() {
    sc.SetUVW(1, {0.3f, 0.7f, 0.0f});
    sc.SetDUVW(1, {0.01f, 0.02f, 0.0f});
    sc.SetP({1, 2, 3});
  }
  // Both forms of the query must agree on the basis; answers the one with derivatives.
  bool bump(Point3& p, Point3 basis[3]) {
    Point3 dPdx, dPdy, plainP, plain[3];
    const bool kept = xyz.GetBump(sc, p, dPdx, dPdy, basis);
    EXPECT_EQ(xyz.GetBump(sc, plainP, plain), kept);
    for (int k = 0; k < 3; ++k) ExpectNear(plain[k], basis[k]);
    return kept;
  }
};

// Without uvBasis the basis is the normalised rows of the mapping matrix: a quarter turn about
// Z with the Y size 4 has rows (0, 1/4, 0) and (-1, 0, 0).
TEST_F(Bump, TheFixedMatrixGivesTheCachedBasis) {
  Set(xyz_map, kMapObjectXYZ);
  SetVector(xyz_size_x, {1, 4, 1});
  Set(xyz_angle_z, 90.0f);
  Update();
  Point3 p, basis[3];
  EXPECT_TRUE(bump(p, basis));
  ExpectNear(basis[0], {0, 1, 0});
  ExpectNear(basis[1], {-1, 0, 0});
  ExpectNear(basis[2], {0, 0, 1});
  Point3 point;
  xyz.GetPoint(sc, point);
  EXPECT_EQ(p, point);
}

// With uvBasis a map-channel mapping carries the channel's bump vectors through the inverse
// of offset and rotation (a quarter turn back), without size and without normalising.
TEST_F(Bump, UVBasisCarriesTheChannelsBumpVectorsThroughTheInverse) {
  xyz.uvBasis = true;
  Set(xyz_map, kMapChannel2D);
  SetVector(xyz_offset_x, {0.1f, 0.2f, 0});
  SetVector(xyz_size_x, {2, 2, 2});
  Set(xyz_angle_z, 90.0f);
  Update();
  sc.SetBumpBasis(1, {2, 0, 0}, {0, 0, 3});
  sc.SetDPdUVW(1, {9, 9, 9}, {9, 9, 9}, {9, 9, 9});
  Point3 p, basis[3];
  EXPECT_TRUE(bump(p, basis));
  ExpectNear(basis[0], {0, -2, 0});
  ExpectNear(basis[1], {0, 0, 3});
  ExpectNear(basis[2], {-6, 0, 0});  // (2, 0, 0) x (0, 0, 3) = (0, -6, 0), turned back
}

// The host is asked for the bump vectors of axis 0 of the mapping's channel.
TEST_F(Bump, UVBasisAsksForAxisZeroOfTheChannel) {
  xyz.uvBasis = true;
  Set(xyz_map, kMapChannel2D);
  Set(xyz_chan, 4);
  Update();
  RecordingShadeContext host;
  Point3 p, basis[3];
  EXPECT_TRUE(xyz.GetBump(host, p, basis));
  ExpectNear(basis[0], RecordingShadeContext::BumpBasisAnswer(0, 4, 0));
  ExpectNear(basis[1], RecordingShadeContext::BumpBasisAnswer(0, 4, 1));
  ExpectNear(p, RecordingShadeContext::UVWAnswer(4));
}

TEST_F(Bump, UVBasisFallsBackToTheChannelDerivatives) {
  xyz.uvBasis = true;
  Set(xyz_map, kMapChannelRealWorld);
  SetVector(xyz_offset_x, {5, 5, 5});
  SetVector(xyz_size_x, {3, 3, 3});
  Update();
  sc.SetDPdUVW(1, {1, 2, 0}, {0, 1, 0}, {0, 0, 4});
  Point3 p, basis[3];
  EXPECT_TRUE(bump(p, basis));
  ExpectNear(basis[0], {1, 2, 0});
  ExpectNear(basis[1], {0, 1, 0});
  ExpectNear(basis[2], {0, 0, 4});
}

TEST_F(Bump, UVBasisDoesNotApplyToPositionMappings) {
  xyz.uvBasis = true;
  Set(xyz_map, kMapWorldXYZ);
  SetVector(xyz_size_x, {2, 2, 2});
  Update();
  sc.SetBumpBasis(1, {2, 0, 0}, {0, 3, 0});
  Point3 p, basis[3];
  EXPECT_TRUE(bump(p, basis));
  ExpectNear(basis[0], {1, 0, 0});
  ExpectNear(basis[1], {0, 1, 0});
  ExpectNear(basis[2], {0, 0, 1});
}

// One radian of angle variance about Z: the sixth draw turns the matrix by a = u6.
class VariedBump : public Bump {
 protected:
  VariedBump() {
    Set(xyz_angle_z2, 57.29578f);
    Set(xyz_randByObj, false);
  }
  float angle() {
    zelkan::srand(12345u * (12345u * 12345u * 15731u + 789221u));
    int r = 0;
    for (int i = 0; i < 6; ++i) r = zelkan::rand();
    return float(r) * 0.00006103702f - 1.0f;
  }
};

TEST_F(VariedBump, TheBasisFollowsTheVariedMatrix) {
  Set(xyz_map, kMapObjectXYZ);
  Update();
  const float a = angle();
  Point3 p, basis[3];
  EXPECT_TRUE(bump(p, basis));
  ExpectNear(basis[0], {std::cos(a), std::sin(a), 0});
  ExpectNear(basis[1], {-std::sin(a), std::cos(a), 0});
}

TEST_F(VariedBump, UVBasisUsesTheInverseOfTheVariedMatrix) {
  xyz.uvBasis = true;
  Set(xyz_map, kMapChannel2D);
  Update();
  sc.SetBumpBasis(1, {1, 0, 0}, {0, 1, 0});
  const float a = angle();
  Point3 p, basis[3];
  EXPECT_TRUE(bump(p, basis));
  ExpectNear(basis[0], {std::cos(a), -std::sin(a), 0});
  ExpectNear(basis[1], {std::sin(a), std::cos(a), 0});
}

struct FailCase {
  int type;
  bool uvBasis;
  bool keptWithDerivatives, keptWithout;
};

class FailingBump : public Bump, public ::testing::WithParamInterface<FailCase> {};

// A "None" axis rejecting u = 2: the 2D type fails both forms; the real-world type fails only
// the form with derivatives, whose point query folds it.
TEST_P(FailingBump, FailsWhereThePointQueryFails) {
  const FailCase c = GetParam();
  xyz.uvBasis = c.uvBasis;
  Set(xyz_map, c.type);
  SetTiles(kTileNone, kTileContinue, kTileContinue);
  Update();
  sc.SetUVW(1, {2, 0.5f, 0});
  Point3 p, dPdx, dPdy, basis[3];
  EXPECT_EQ(xyz.GetBump(sc, p, dPdx, dPdy, basis), c.keptWithDerivatives);
  EXPECT_EQ(xyz.GetBump(sc, p, basis), c.keptWithout);
}

INSTANTIATE_TEST_SUITE_P(Types, FailingBump,
                         ::testing::Values(FailCase{kMapChannel2D, false, false, false},
                                           FailCase{kMapChannel2D, true, false, false},
                                           FailCase{kMapChannelRealWorld, false, false, true},
                                           FailCase{kMapChannelRealWorld, true, false, true},
                                           FailCase{kMapObjectXYZ, true, true, true}));

}  // namespace
