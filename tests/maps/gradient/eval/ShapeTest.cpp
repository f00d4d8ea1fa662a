#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "maps/gradient/pattern/GradientShapes.h"

namespace {

using namespace gradientmap;

struct ShapeCase {
  int shape;
  Point3 p;
  float expected;
};

std::string Name(const ::testing::TestParamInfo<ShapeCase>& info) {
  return "Case" + std::to_string(info.index);
}

class UVWShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(UVWShape, GivesTheHandComputedPosition) {
  const ShapeCase& c = GetParam();
  EXPECT_NEAR(uvwGradient(c.shape, c.p), c.expected, 2e-6f);
}

const float kHalfRoot3 = std::sqrt(3.0f) / 2.0f;

// The unit direction at the given angle from the v axis, towards u.
Point3 AtDegrees(double degrees) {
  const double radians = degrees * 3.141592653589793 / 180.0;
  return {static_cast<float>(std::sin(radians)), static_cast<float>(std::cos(radians)), 0.0f};
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, UVWShape,
    ::testing::Values(
        ShapeCase{kShapeLinear, {0.3f, 0.9f, 0.1f}, 0.3f},
        ShapeCase{kShapeLinear, {-2.0f, 0.0f, 0.0f}, -2.0f},
        // Radial: 1 at the centre, 0 at distance 0.5, negative beyond.
        ShapeCase{kShapeRadial, {0.5f, 0.5f, 0.7f}, 1.0f},
        ShapeCase{kShapeRadial, {1.0f, 0.5f, 0.0f}, 0.0f},
        ShapeCase{kShapeRadial, {0.8f, 0.9f, 0.0f}, 0.0f},  // distance sqrt(0.09 + 0.16)
        ShapeCase{kShapeRadial, {1.0f, 1.0f, 0.0f}, 1.0f - std::sqrt(2.0f)},
        // Rectangle and Tartan at (0.5, 0.9).
        ShapeCase{kShapeRectangle, {0.5f, 0.9f, 0.0f}, 0.2f},
        ShapeCase{kShapeTartan, {0.5f, 0.9f, 0.0f}, 1.0f},
        ShapeCase{kShapeRectangle, {0.2f, 0.6f, 0.0f}, 0.4f},
        ShapeCase{kShapeTartan, {0.2f, 0.6f, 0.0f}, 0.8f},
        ShapeCase{kShapeDiagonal, {0.2f, 0.7f, 0.0f}, 0.5f},
        ShapeCase{kShapeDiagonal, {0.7f, 0.2f, 0.0f}, 0.5f},
        // Pong: angle from the v axis folded at 45 degrees, in units of 45 degrees.
        ShapeCase{kShapePong, {0.0f, 1.0f, 0.0f}, 0.0f},
        ShapeCase{kShapePong, {1.0f, 0.0f, 0.0f}, 0.0f},
        ShapeCase{kShapePong, {1.0f, 1.0f, 0.0f}, 1.0f},
        ShapeCase{kShapePong, {0.5f, kHalfRoot3, 0.0f}, 2.0f / 3.0f},         // 30 degrees
        ShapeCase{kShapePong, {2.0f * kHalfRoot3, 1.0f, 0.0f}, 2.0f / 3.0f},  // 60 degrees
        // Either side of the fold: 44.999 and 45.001 degrees both give 44.999 / 45.
        ShapeCase{kShapePong, AtDegrees(44.999), 44.999f / 45.0f},
        ShapeCase{kShapePong, AtDegrees(45.001), 44.999f / 45.0f},
        ShapeCase{kShapePong, AtDegrees(89.0), 1.0f / 45.0f},
        // Spiral about the centre at its four points.
        ShapeCase{kShapeSpiral, {1.0f, 0.5f, 0.0f}, 0.25f},
        ShapeCase{kShapeSpiral, {0.5f, 0.0f, 0.0f}, 0.5f},
        ShapeCase{kShapeSpiral, {0.0f, 0.5f, 0.0f}, 0.75f},
        ShapeCase{kShapeSpiral, {0.5f, 1.0f, 0.0f}, 1.0f},
        ShapeCase{kShapeSpiral, {1.0f, 1.0f, 0.0f}, 0.125f},
        // Sweep: angle from the v axis (not centred) in units of 90 degrees.
        ShapeCase{kShapeSweep, {0.0f, 1.0f, 0.0f}, 0.0f},
        ShapeCase{kShapeSweep, {1.0f, 0.0f, 0.0f}, 1.0f},
        ShapeCase{kShapeSweep, {3.0f, 3.0f, 0.0f}, 0.5f},
        ShapeCase{kShapeSweep, {1.0f, -1.0f, 0.0f}, 1.5f},
        // Spherical and Box take w too.
        ShapeCase{kShapeSpherical, {0.5f, 0.5f, 0.5f}, 1.0f},
        ShapeCase{kShapeSpherical, {0.5f, 0.5f, 1.0f}, 0.0f},
        ShapeCase{kShapeSpherical, {0.5f, 0.8f, 0.9f}, 0.0f},
        ShapeCase{kShapeBox, {0.5f, 0.9f, 0.2f}, 0.2f},
        ShapeCase{kShapeBox, {0.6f, 0.5f, 0.45f}, 0.8f},
        // Shapes outside the list.
        ShapeCase{10, {0.3f, 0.3f, 0.3f}, 0.0f}, ShapeCase{-1, {0.3f, 0.3f, 0.3f}, 0.0f}),
    Name);

}  // namespace
