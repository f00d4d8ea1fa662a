#include <gtest/gtest.h>

#include <cmath>

#include "host/render/BakeShadeContext.h"
#include "host/render/RenderShadeContext.h"
#include "host/scene/Plane.h"

namespace {

using zelkan::host::BakeShadeContext;
using zelkan::host::RenderShadeContext;
using zelkan::host::RenderView;

void expectNear(const Point3& actual, const Point3& expected, const char* what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << what << "[" << i << "]";
}

// Camera at (0, 0, 3) looking down at the plane with a 90 degree field over 4x4 pixels: pixel
// centres fall at x = -0.75, -0.25, 0.25, 0.75 (times the distance 3 over 4 for a half-width
// of 1 at distance 1... worked out: direction ((2 (i + 0.5) / 4 - 1), (1 - 2 (j + 0.5) / 4), -1)
// meets z = 0 at 3 times that), so one pixel spans 1.5 world units.
struct PlaneUnderCamera {
  zelkan::host::PinholeCamera camera{{0, 0, 3}, {0, 0, 0}, {0, 1, 0}, 90.0f, 4, 4};
  zelkan::host::Plane plane;
  RenderView view;

  explicit PlaneUnderCamera(const Matrix3& objectToWorld = Matrix3()) {
    view.camera = &camera;
    view.object = &plane;
    view.frames = zelkan::host::SpaceFrames(objectToWorld, camera.worldToCamera());
    view.width = view.height = 4;
    view.time = 160;
    view.nodeId = 7;
  }
};

TEST(RenderShadeContext, DescribesThePlanePointUnderAPixelAsWorkedOutByHand) {
  PlaneUnderCamera scene;
  RenderShadeContext sc(scene.view);
  ASSERT_TRUE(sc.moveToPixel(1, 1));
  // Direction (-0.25, 0.25, -1) times 3.
  expectNear(sc.P(), {-0.75f, 0.75f, -3.0f}, "P");
  expectNear(sc.PObj(), {-0.75f, 0.75f, 0.0f}, "PObj");
  expectNear(sc.PointTo(sc.P(), REF_WORLD), {-0.75f, 0.75f, 0.0f}, "world point");
  expectNear(sc.UVW(1), {0.125f, 0.875f, 0.0f}, "UVW 1");
  expectNear(sc.UVW(2), {0.125f, 0.875f, 0.5f}, "UVW 2");
  Point3 dPdx, dPdy;
  sc.DP(dPdx, dPdy);
  expectNear(dPdx, {1.5f, 0, 0}, "dPdx");
  expectNear(dPdy, {0, -1.5f, 0}, "dPdy");
  expectNear(sc.DUVW(1), {0.75f, 0.75f, 0.0f}, "DUVW 1");
  expectNear(sc.DUVW(2), {0.75f, 0.75f, 0.0f}, "DUVW 2");
  expectNear(sc.Normal(), {0, 0, 1}, "normal");
  expectNear(sc.V(), Normalize({-0.25f, 0.25f, -1.0f}), "view");
  EXPECT_FALSE(sc.backFace);
  Point3 dP[3];
  sc.DPdUVW(dP, 1);
  expectNear(dP[0], {2, 0, 0}, "dP/du");
  expectNear(dP[1], {0, 2, 0}, "dP/dv");
  Point3 basis[2];
  ASSERT_EQ(sc.BumpBasisVectors(basis, 0, 1), 1);
  expectNear(basis[0], {1, 0, 0}, "bump u");
  expectNear(basis[1], {0, 1, 0}, "bump v");
  Point2 uv, duv;
  sc.ScreenUV(uv, duv);
  EXPECT_EQ(uv, Point2(0.375f, 0.625f));
  EXPECT_EQ(duv, Point2(0.25f, 0.25f));
  EXPECT_EQ(sc.ScreenCoord(), IPoint2(1, 1));
  EXPECT_NEAR(sc.DiffuseIllum().r, 1.0f, 1e-6f);
  EXPECT_EQ(sc.CurTime(), 160);
  EXPECT_EQ(sc.NodeID(), 7);
  EXPECT_EQ(sc.mtlNum, 0);
  EXPECT_FALSE(sc.InMtlEditor());
  expectNear(sc.UVW(5), {}, "unmapped channel");
}

TEST(RenderShadeContext, MovedObjectGivesObjectSpaceThroughItsTransform) {
  PlaneUnderCamera scene(TransMatrix({0.5f, 0, 0}));
  RenderShadeContext sc(scene.view);
  EXPECT_FALSE(sc.moveToPixel(1, 1));  // world x -0.75 is object x -1.25, off the plane
  ASSERT_TRUE(sc.moveToPixel(2, 1));
  expectNear(sc.PointTo(sc.P(), REF_WORLD), {0.75f, 0.75f, 0}, "world point");
  expectNear(sc.PointTo(sc.P(), REF_OBJECT), {0.25f, 0.75f, 0}, "object point");
  expectNear(sc.PObj(), {0.25f, 0.75f, 0}, "PObj");
  expectNear(sc.PointFrom({0.25f, 0.75f, 0}, REF_OBJECT), sc.P(), "back to camera");
  expectNear(sc.UVW(1), {0.625f, 0.875f, 0}, "UVW 1");
}

TEST(RenderShadeContext, NonUniformScaleKeepsTheNormalPerpendicular) {
  // A plane tilted by 45 degrees about x and stretched 3 times along y.
  Matrix3 tm = ScaleMatrix({1, 3, 1});
  tm.RotateX(0.785398163f);
  zelkan::host::PinholeCamera camera({0, -2, 6}, {0, 0, 0}, {0, 0, 1}, 60.0f, 9, 9);
  zelkan::host::Plane plane;
  RenderView view;
  view.camera = &camera;
  view.object = &plane;
  view.frames = zelkan::host::SpaceFrames(tm, camera.worldToCamera());
  view.width = view.height = 9;
  RenderShadeContext sc(view);
  ASSERT_TRUE(sc.moveToPixel(4, 4));
  Point3 dP[3];
  sc.DPdUVW(dP, 1);
  EXPECT_NEAR(DotProd(sc.Normal(), Normalize(dP[0])), 0.0f, 1e-5f);
  EXPECT_NEAR(DotProd(sc.Normal(), Normalize(dP[1])), 0.0f, 1e-5f);
  EXPECT_NEAR(sc.Normal().Length(), 1.0f, 1e-5f);
}

TEST(RenderShadeContext, PlaneSeenFromBelowIsABackFaceWithTheNormalTowardsTheEye) {
  zelkan::host::PinholeCamera camera({0, 0, -3}, {0, 0, 0}, {0, 1, 0}, 90.0f, 3, 3);
  zelkan::host::Plane plane;
  RenderView view;
  view.camera = &camera;
  view.object = &plane;
  view.frames = zelkan::host::SpaceFrames(Matrix3(), camera.worldToCamera());
  view.width = view.height = 3;
  RenderShadeContext sc(view);
  ASSERT_TRUE(sc.moveToPixel(1, 1));
  EXPECT_TRUE(sc.backFace);
  // The eye looks along +z of the world; the normal turned towards it points along -z.
  expectNear(sc.VectorTo(sc.Normal(), REF_WORLD), {0, 0, -1}, "normal");
  EXPECT_LT(DotProd(sc.Normal(), sc.V()), 0.0f);
  // The light from +z does not reach the underside.
  EXPECT_EQ(sc.DiffuseIllum().r, 0.0f);
}

TEST(RenderShadeContext, EachPixelStartsWithAnEmptyResultCache) {
  PlaneUnderCamera scene;
  RenderShadeContext sc(scene.view);
  ASSERT_TRUE(sc.moveToPixel(1, 1));
  Texmap* map = reinterpret_cast<Texmap*>(&scene);
  sc.PutCache(map, 0.5f);
  float cached = 0.0f;
  EXPECT_TRUE(sc.GetCache(map, cached));
  ASSERT_TRUE(sc.moveToPixel(2, 2));
  EXPECT_FALSE(sc.GetCache(map, cached));
}

// A sample at (1.75, 1.75) of the picture standing for half the pixel each way: its ray meets
// the plane at 3 x (2 x 1.75 / 4 - 1, 1 - 2 x 1.75 / 4, -1), and its footprint is half the
// pixel's 1.5 units, so a map that filters over it does not blur over the whole pixel again.
TEST(RenderShadeContext, ASampleSpansItsShareOfThePixel) {
  PlaneUnderCamera scene;
  RenderShadeContext sc(scene.view);
  ASSERT_TRUE(sc.moveToSample(1, 1, {0.75f, 0.75f, 0.5f, 0.5f}));
  expectNear(sc.P(), {-0.375f, 0.375f, -3.0f}, "P");
  expectNear(sc.UVW(1), {0.3125f, 0.6875f, 0.0f}, "UVW 1");
  Point3 dPdx, dPdy;
  sc.DP(dPdx, dPdy);
  expectNear(dPdx, {0.75f, 0, 0}, "dPdx");
  expectNear(dPdy, {0, -0.75f, 0}, "dPdy");
  expectNear(sc.DUVW(1), {0.375f, 0.375f, 0.0f}, "DUVW 1");
  Point2 uv, duv;
  sc.ScreenUV(uv, duv);
  EXPECT_EQ(uv.x, 0.4375f);
  EXPECT_EQ(uv.y, 0.5625f);
  EXPECT_EQ(duv.x, 0.125f);
  EXPECT_EQ(duv.y, 0.125f);
  EXPECT_EQ(sc.ScreenCoord(), IPoint2(1, 1));
}

// A sample a quarter of the way into texel (1, 0) of 4 x 2, standing for half of it each way.
TEST(BakeShadeContext, ASampleLiesAtItsPlaceInTheTexelAndSpansItsShare) {
  BakeShadeContext sc(4, 2, true, 0);
  sc.moveToSample(1, 0, {0.25f, 0.75f, 0.5f, 0.5f});
  EXPECT_EQ(sc.UVW(1), Point3(0.3125f, 0.625f, 0.0f));
  EXPECT_EQ(sc.DUVW(1), Point3(0.125f, 0.25f, 0.0f));
  Point3 dPdx, dPdy;
  sc.DP(dPdx, dPdy);
  EXPECT_EQ(dPdx, Point3(0.125f, 0, 0));
  EXPECT_EQ(dPdy, Point3(0, -0.25f, 0));
  Point2 uv, duv;
  sc.ScreenUV(uv, duv);
  EXPECT_EQ(duv.x, 0.125f);
  EXPECT_EQ(duv.y, 0.25f);
}

// 4 x 2 pixels: u = (i + 0.5) / 4 and v = 1 - (j + 0.5) / 2.
TEST(BakeShadeContext, PixelCentresOfAFourByTwoImageAsWorkedOutByHand) {
  const struct {
    int i, j;
    float u, v;
  } cases[] = {{0, 0, 0.125f, 0.75f}, {1, 0, 0.375f, 0.75f}, {3, 0, 0.875f, 0.75f},
               {0, 1, 0.125f, 0.25f}, {2, 1, 0.625f, 0.25f}, {3, 1, 0.875f, 0.25f}};
  BakeShadeContext sc(4, 2, true, 320);
  for (const auto& c : cases) {
    sc.moveToPixel(c.i, c.j);
    const Point3 expected(c.u, c.v, 0.0f);
    EXPECT_EQ(sc.UVW(1), expected) << c.i << "," << c.j;
    EXPECT_EQ(sc.UVW(2), expected);
    EXPECT_EQ(sc.P(), expected);
    EXPECT_EQ(sc.PObj(), expected);
    EXPECT_EQ(sc.PointTo(sc.P(), REF_WORLD), expected);
    EXPECT_EQ(sc.PointTo(sc.P(), REF_OBJECT), expected);
    EXPECT_EQ(sc.Normal(), Point3(0, 0, 1));
    EXPECT_EQ(sc.mtlNum, 0);
    EXPECT_EQ(sc.ScreenCoord(), IPoint2(c.i, c.j));
  }
  EXPECT_EQ(sc.DUVW(1), Point3(0.25f, 0.5f, 0.0f));
  Point3 dPdx, dPdy;
  sc.DP(dPdx, dPdy);
  EXPECT_EQ(dPdx, Point3(0.25f, 0, 0));
  EXPECT_EQ(dPdy, Point3(0, -0.5f, 0));
  EXPECT_EQ(sc.CurTime(), 320);
  EXPECT_EQ(sc.UVW(3), Point3());
}

TEST(BakeShadeContext, UnfilteredBakeHasNoDerivativesAndShiftsMoveWholeTiles) {
  BakeShadeContext sc(4, 2, false, 0);
  EXPECT_FALSE(sc.filterMaps);
  sc.moveToPixel(3, 1, -1, 1);
  EXPECT_EQ(sc.UVW(1), Point3(-0.125f, 1.25f, 0));
  EXPECT_EQ(sc.DUVW(1), Point3());
  Point3 dPdx(1, 1, 1), dPdy(1, 1, 1);
  sc.DP(dPdx, dPdy);
  EXPECT_EQ(dPdx, Point3());
  EXPECT_EQ(dPdy, Point3());
}

}  // namespace
