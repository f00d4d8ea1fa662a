/*
 * Checks the shading context that tests use in place of a renderer's: its moves between spaces,
 * its per-channel data and its defaults. The space tests start from placedScene, whose two
 * matrices give one point different coordinates in camera, world and object space, so a skipped or
 * swapped step shows up in the numbers. The other tests start from a plain context, store values
 * through the setters and read them back through the queries a map would call.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "tests/support/TestShadeContext.h"

namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2.0f;

// The quarter turn's sine and cosine are rounded floats, so each axis is compared within 1e-5
// instead of exactly.
void expectNear(const Point3& actual, const Point3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// The camera sits at world (0,0,10) without turning; the object is scaled by 2, turned a
// quarter about Z and placed at world (1,0,0).
TestShadeContext placedScene() {
  TestShadeContext sc;
  sc.SetCameraToWorld(TransMatrix({0, 0, 10}));
  // The leftmost matrix acts first: scale, then turn, then move. With the translation in front,
  // the offset would be scaled and turned as well.
  sc.SetObjectToWorld(ScaleMatrix({2, 2, 2}) * RotateZMatrix(kQuarterTurn) *
                      TransMatrix({1, 0, 0}));
  return sc;
}

TEST(TestShadeContext, PointsMoveBetweenCameraWorldAndObject) {
  TestShadeContext sc = placedScene();
  // Camera (0,1,-10) is world (0,1,0); minus (1,0,0) gives (-1,1,0); turned back a quarter
  // (x,y) -> (y,-x): (1,1,0); halved: (0.5,0.5,0).
  expectNear(sc.PointTo({0, 1, -10}, REF_WORLD), {0, 1, 0});
  expectNear(sc.PointTo({0, 1, -10}, REF_OBJECT), {0.5f, 0.5f, 0});
  // Object (1,0,0): doubled (2,0,0), turned (0,2,0), moved (1,2,0) in world, camera (1,2,-10).
  expectNear(sc.PointFrom({1, 0, 0}, REF_OBJECT), {1, 2, -10});
  expectNear(sc.PointFrom({1, 2, 0}, REF_WORLD), {1, 2, -10});
  expectNear(sc.PointTo({3, 4, 5}, REF_CAMERA), {3, 4, 5});
}

TEST(TestShadeContext, VectorsIgnoreTranslationAndCanDropTheScale) {
  TestShadeContext sc = placedScene();
  // The camera does not turn, so the vector is also (0,2,0) in world; turned back it is (2,0,0)
  // and halved (1,0,0). The offsets of camera and object play no part.
  expectNear(sc.VectorTo({0, 2, 0}, REF_OBJECT), {1, 0, 0});
  expectNear(sc.VectorTo({0, 2, 0}, REF_WORLD), {0, 2, 0});
  expectNear(sc.VectorFrom({1, 0, 0}, REF_OBJECT), {0, 2, 0});
  expectNear(sc.VectorFromNoScale({1, 0, 0}, REF_OBJECT), {0, 1, 0});
  // The length of 3 survives, so dropping the scale is not the same as normalising the result.
  expectNear(sc.VectorFromNoScale({0, 0, 3}, REF_WORLD), {0, 0, 3});
}

TEST(TestShadeContext, ChannelsUpToNinetyNineHoldTheirOwnValues) {
  TestShadeContext sc;
  sc.SetUVW(1, {0.1f, 0.2f, 0.3f});
  sc.SetUVW(2, {0.4f, 0.5f, 0.6f});
  sc.SetUVW(99, {7, 7, 7});
  sc.SetDUVW(2, {0.01f, 0.02f, 0.0f});
  sc.SetDPdUVW(1, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  sc.SetUVW(100, {9, 9, 9});  // outside the channels: ignored
  EXPECT_EQ(sc.UVW(1), Point3(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(sc.UVW(2), Point3(0.4f, 0.5f, 0.6f));
  EXPECT_EQ(sc.UVW(99), Point3(7, 7, 7));
  // A channel that was never set reads as zero, just like a number outside the channels.
  EXPECT_EQ(sc.UVW(3), Point3());
  EXPECT_EQ(sc.UVW(100), Point3());
  EXPECT_EQ(sc.UVW(-1), Point3());
  EXPECT_EQ(sc.DUVW(2), Point3(0.01f, 0.02f, 0.0f));
  EXPECT_EQ(sc.DUVW(1), Point3());
  Point3 dP[3];
  sc.DPdUVW(dP, 1);
  EXPECT_EQ(dP[0], Point3(1, 0, 0));
  EXPECT_EQ(dP[2], Point3(0, 0, 1));
}

TEST(TestShadeContext, BumpBasisAnswersOnlyOnceSet) {
  TestShadeContext sc;
  // The nines show that a query without a basis leaves the caller's vectors untouched as well as
  // returning 0.
  Point3 dP[2] = {{9, 9, 9}, {9, 9, 9}};
  EXPECT_EQ(sc.BumpBasisVectors(dP, 0, 1), 0);
  EXPECT_EQ(dP[0], Point3(9, 9, 9));
  sc.SetBumpBasis(1, {1, 0, 0}, {0, 1, 0});
  EXPECT_NE(sc.BumpBasisVectors(dP, 0, 1), 0);
  EXPECT_EQ(dP[0], Point3(1, 0, 0));
  EXPECT_EQ(dP[1], Point3(0, 1, 0));
  EXPECT_EQ(sc.BumpBasisVectors(dP, 0, 2), 0);
}

TEST(TestShadeContext, DefaultsAndPlainSetters) {
  TestShadeContext sc;
  EXPECT_EQ(sc.P(), Point3(0, 0, -1));
  EXPECT_EQ(sc.V(), Point3(0, 0, -1));
  // The default normal points straight against the view direction, so an untouched context faces
  // its viewer.
  EXPECT_EQ(sc.Normal(), Point3(0, 0, 1));
  EXPECT_EQ(sc.Node(), nullptr);
  EXPECT_EQ(sc.GetEvalObject(), nullptr);
  EXPECT_EQ(sc.NodeID(), -1);
  EXPECT_FALSE(sc.InMtlEditor());
  EXPECT_TRUE(sc.doMaps);

  sc.SetDP({1, 0, 0}, {0, 2, 0});
  sc.SetPObj({4, 5, 6});
  sc.SetDPObj({0.5f, 0, 0}, {0, 0.5f, 0});
  sc.SetScreenUV({0.25f, 0.75f}, {0.01f, 0.02f});
  sc.SetScreenCoord({10, 20});
  sc.SetTime(4800);
  sc.SetFaceNumber(12);
  sc.SetNodeID(3);
  sc.SetDiffuseIllum({0.2f, 0.4f, 0.6f});
  sc.SetInMtlEditor(true);
  sc.mtlNum = 5;
  Point3 a, b;
  sc.DP(a, b);
  EXPECT_EQ(a, Point3(1, 0, 0));
  EXPECT_EQ(b, Point3(0, 2, 0));
  EXPECT_EQ(sc.PObj(), Point3(4, 5, 6));
  sc.DPObj(a, b);
  EXPECT_EQ(b, Point3(0, 0.5f, 0));
  Point2 uv, duv;
  sc.ScreenUV(uv, duv);
  EXPECT_EQ(uv, Point2(0.25f, 0.75f));
  EXPECT_EQ(duv, Point2(0.01f, 0.02f));
  EXPECT_EQ(sc.ScreenCoord(), IPoint2(10, 20));
  EXPECT_EQ(sc.CurTime(), 4800);
  EXPECT_EQ(sc.FaceNumber(), 12);
  EXPECT_EQ(sc.NodeID(), 3);
  EXPECT_EQ(sc.DiffuseIllum(), Color(0.2f, 0.4f, 0.6f));
  EXPECT_TRUE(sc.InMtlEditor());
}

}  // namespace
