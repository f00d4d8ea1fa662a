/*
 * Checks how the shading normal and the shaded point are measured along a chosen axis: facing
 * gives a cosine-like value and distanceAlong a length. Parameterised suites run one shared
 * shading point through a table of axes, and the single tests cover the node axes and their
 * fallbacks. The transforms differ between camera, world and object space, so a value taken in the
 * wrong space shows up as a different number.
 */
#include <gtest/gtest.h>

#include <string>

#include "maps/gradient/GradientGeometry.h"
#include "maps/gradient/GradientSettings.h"
#include "sdk/Matrix3.h"
#include "sdk/Node.h"
#include "tests/support/TestShadeContext.h"

namespace {

using namespace gradientmap;

struct AxisCase {
  int axis;
  float expected;
};

// Named by index because axis values can be negative, and a minus sign is not allowed in a
// GoogleTest name.
std::string Name(const ::testing::TestParamInfo<AxisCase>& info) {
  return "Case" + std::to_string(info.index);
}

// Normal (0.6, 0, 0.8) seen along (0, 0, -1). Camera x, y, z are world y, z, x; the object
// is the world scaled by 2. The node sits at world (3, 0, -1) with its Z axis along -z.
class FacingAxes : public ::testing::TestWithParam<AxisCase> {
 protected:
  FacingAxes() : node(7, "target") {
    sc.SetNormals(Point3(0.6f, 0.0f, 0.8f));
    sc.SetViewVector(Point3(0.0f, 0.0f, -1.0f));
    sc.SetCameraToWorld(Matrix3(Point3(0, 1, 0), Point3(0, 0, 1), Point3(1, 0, 0), Point3()));
    sc.SetObjectToWorld(ScaleMatrix(Point3(2.0f, 2.0f, 2.0f)));
  }
  TestShadeContext sc;
  SceneNode node;
};

// Passes no node, so the two node axes in the table must give the View result.
TEST_P(FacingAxes, MeasuresTheNormalAlongTheAxis) {
  EXPECT_NEAR(facing(sc, GetParam().axis, nullptr), GetParam().expected, 1e-6f);
}

// View is -(N.V) = 0.8. The camera axes read the normal's own components, 0.6, 0 and 0.8. In world
// space the normal is (0.8, 0.6, 0), and the object scale of 2 halves that to (0.4, 0.3, 0) for
// the local axes, without normalising again.
INSTANTIATE_TEST_SUITE_P(Axes, FacingAxes,
                         ::testing::Values(AxisCase{kAxisView, 0.8f},
                                           // world normal 0.6 * (0, 1, 0) + 0.8 * (1, 0, 0)
                                           AxisCase{kAxisWorldX, 0.8f}, AxisCase{kAxisWorldY, 0.6f},
                                           AxisCase{kAxisWorldZ, 0.0f}, AxisCase{kAxisLocalX, 0.4f},
                                           AxisCase{kAxisLocalY, 0.3f}, AxisCase{kAxisLocalZ, 0.0f},
                                           AxisCase{kAxisCameraX, 0.6f},
                                           AxisCase{kAxisCameraY, 0.0f},
                                           AxisCase{kAxisCameraZ, 0.8f},
                                           // without a node: View
                                           AxisCase{kAxisToObject, 0.8f},
                                           AxisCase{kAxisObjectZ, 0.8f},
                                           // outside the list: View
                                           AxisCase{12, 0.8f}, AxisCase{-1, 0.8f}),
                         Name);

class NodeAxes : public ::testing::Test {
 protected:
  NodeAxes() : node(7, "target") {
    sc.SetNormals(Point3(0.6f, 0.0f, 0.8f));
    sc.SetP(Point3(0.0f, 0.0f, -1.0f));
    // The Z axis has length 3 on purpose: without normalising, the Object Z result would be -2.4
    // instead of -0.8. The point shares the node's z of -1, so the direction to the node is purely
    // along x.
    node.SetNodeTM(Matrix3(Point3(1, 0, 0), Point3(0, 1, 0), Point3(0, 0, -3), Point3(3, 0, -1)));
    // The object offset would move the position and turn the axis: not used.
    node.SetObjectOffset(
        Matrix3(Point3(0, 1, 0), Point3(1, 0, 0), Point3(0, 0, 1), Point3(5, 5, 5)));
  }
  TestShadeContext sc;
  SceneNode node;
};

TEST_F(NodeAxes, ToObjectAndObjectZUseTheNodesPositionAndZAxis) {
  // Towards the node: (3, 0, 0) from the point, normalised (1, 0, 0).
  EXPECT_NEAR(facing(sc, kAxisToObject, &node), 0.6f, 1e-6f);
  // Along the node's Z axis (0, 0, -3), normalised.
  EXPECT_NEAR(facing(sc, kAxisObjectZ, &node), -0.8f, 1e-6f);
}

TEST_F(NodeAxes, MaterialEditorSamplesFallBackToView) {
  sc.SetInMtlEditor(true);
  EXPECT_NEAR(facing(sc, kAxisToObject, &node), 0.8f, 1e-6f);
  EXPECT_NEAR(facing(sc, kAxisObjectZ, &node), 0.8f, 1e-6f);
  EXPECT_NEAR(distanceAlong(sc, kAxisToObject, &node), 1.0f, 1e-6f);
  EXPECT_NEAR(distanceAlong(sc, kAxisObjectZ, &node), 1.0f, 1e-6f);
}

// The sign is flipped against N.V: a view vector pointing against the normal has N.V = -1 and
// gives 1. The inputs are unit axes, so the results are compared exactly.
TEST(FacingView, TowardsTheViewerIsOneAndAwayMinusOne) {
  TestShadeContext sc;
  sc.SetNormals(Point3(0.0f, 0.0f, 1.0f));
  sc.SetViewVector(Point3(0.0f, 0.0f, -1.0f));
  EXPECT_EQ(facing(sc, kAxisView, nullptr), 1.0f);
  sc.SetViewVector(Point3(0.0f, 0.0f, 1.0f));
  EXPECT_EQ(facing(sc, kAxisView, nullptr), -1.0f);
  sc.SetViewVector(Point3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(facing(sc, kAxisView, nullptr), 0.0f);
}

// P (1, 2, -4) in camera space, which is world space here; the object sits at world x 10.
class DistanceAxes : public ::testing::TestWithParam<AxisCase> {
 protected:
  DistanceAxes() : node(7, "target") {
    sc.SetP(Point3(1.0f, 2.0f, -4.0f));
    sc.SetObjectToWorld(TransMatrix(Point3(10.0f, 0.0f, 0.0f)));
    node.SetNodeTM(Matrix3(Point3(1, 0, 0), Point3(0, 1, 0), Point3(0, 0, 2), Point3(1, 2, -1)));
  }
  TestShadeContext sc;
  SceneNode node;
};

TEST_P(DistanceAxes, MeasuresThePointAlongTheAxis) {
  EXPECT_NEAR(distanceAlong(sc, GetParam().axis, &node), GetParam().expected, 1e-5f);
}

// Local X is 1 - 10 = -9, because the object's origin is at world x 10. View and Camera Z both
// give the positive depth 4, while World Z keeps the sign, -4. For Object Z the offset from the
// node is (0, 0, -3); the node's Z axis of length 2 is normalised first, otherwise the result
// would be -6.
INSTANTIATE_TEST_SUITE_P(
    Axes, DistanceAxes,
    ::testing::Values(AxisCase{kAxisView, 4.0f}, AxisCase{kAxisLocalX, -9.0f},
                      AxisCase{kAxisLocalY, 2.0f}, AxisCase{kAxisLocalZ, -4.0f},
                      AxisCase{kAxisWorldX, 1.0f}, AxisCase{kAxisWorldY, 2.0f},
                      AxisCase{kAxisWorldZ, -4.0f}, AxisCase{kAxisCameraX, 1.0f},
                      AxisCase{kAxisCameraY, 2.0f}, AxisCase{kAxisCameraZ, 4.0f},
                      // 3 from the node; 3 below its XY plane
                      AxisCase{kAxisToObject, 3.0f}, AxisCase{kAxisObjectZ, -3.0f},
                      AxisCase{12, 4.0f}),
    Name);

// The fallback is the depth along the view, 4, not the point's distance from the origin, which
// would be sqrt(21).
TEST(DistanceWithoutNode, NodeAxesFallBackToDepth) {
  TestShadeContext sc;
  sc.SetP(Point3(1.0f, 2.0f, -4.0f));
  EXPECT_EQ(distanceAlong(sc, kAxisToObject, nullptr), 4.0f);
  EXPECT_EQ(distanceAlong(sc, kAxisObjectZ, nullptr), 4.0f);
}

}  // namespace
