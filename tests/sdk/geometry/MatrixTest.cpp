#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sdk/Matrix3.h"

namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2.0f;
constexpr float kTolerance = 1e-6f;

void expectNear(const Point3& actual, const Point3& expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

void expectNear(const Matrix3& actual, const Matrix3& expected) {
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    expectNear(actual.GetRow(i), expected.GetRow(i));
  }
}

TEST(Matrix3, DefaultIsIdentity) {
  const Matrix3 m;
  const Point3 p(1.5f, -2.0f, 3.25f);
  EXPECT_EQ(p * m, p);
  EXPECT_EQ(m.GetRow(0), Point3(1, 0, 0));
  EXPECT_EQ(m.GetRow(1), Point3(0, 1, 0));
  EXPECT_EQ(m.GetRow(2), Point3(0, 0, 1));
  EXPECT_EQ(m.GetTrans(), Point3(0, 0, 0));
}

TEST(Matrix3, RowsCanBeSetZeroedAndReset) {
  Matrix3 m;
  m.SetRow(1, {4, 5, 6});
  m.SetTrans({7, 8, 9});
  EXPECT_EQ(m.GetRow(1), Point3(4, 5, 6));
  // (1, 1, 1) * M = row0 + row1 + row2 + row3 = (1+4+0+7, 0+5+0+8, 0+6+1+9).
  EXPECT_EQ(Point3(1, 1, 1) * m, Point3(12, 13, 16));
  m.NoTrans();
  EXPECT_EQ(m.GetTrans(), Point3());
  m.Zero();
  EXPECT_EQ(Point3(1, 2, 3) * m, Point3());
  m.IdentityMatrix();
  EXPECT_EQ(m, Matrix3());
}

// Each elementary rotation turns one axis into the next, right-handed.
struct RotationCase {
  const char* name;
  void (Matrix3::*rotate)(float);
  Point3 from, to;
};

TEST(Matrix3, QuarterTurnsAreRightHanded) {
  const RotationCase cases[] = {
      {"X: y to z", &Matrix3::RotateX, {0, 1, 0}, {0, 0, 1}},
      {"X: z to -y", &Matrix3::RotateX, {0, 0, 1}, {0, -1, 0}},
      {"Y: z to x", &Matrix3::RotateY, {0, 0, 1}, {1, 0, 0}},
      {"Y: x to -z", &Matrix3::RotateY, {1, 0, 0}, {0, 0, -1}},
      {"Z: x to y", &Matrix3::RotateZ, {1, 0, 0}, {0, 1, 0}},
      {"Z: y to -x", &Matrix3::RotateZ, {0, 1, 0}, {-1, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Matrix3 m;
    (m.*c.rotate)(kQuarterTurn);
    expectNear(c.from * m, c.to);
  }
}

TEST(Matrix3, ElementaryStepsApplyInTheOrderTheyAreAdded) {
  // Translate then rotate: (1,0,0) + (1,0,0) = (2,0,0), a quarter turn about Z gives (0,2,0).
  Matrix3 translateFirst;
  translateFirst.Translate({1, 0, 0});
  translateFirst.RotateZ(kQuarterTurn);
  expectNear(Point3(1, 0, 0) * translateFirst, {0, 2, 0});

  // Rotate then translate: (1,0,0) turns to (0,1,0), then moves to (1,1,0).
  Matrix3 rotateFirst;
  rotateFirst.RotateZ(kQuarterTurn);
  rotateFirst.Translate({1, 0, 0});
  expectNear(Point3(1, 0, 0) * rotateFirst, {1, 1, 0});

  // Translate then scale: ((1,2,3) + (1,1,1)) * (2,3,4) = (4,9,16).
  Matrix3 scaled;
  scaled.Translate({1, 1, 1});
  scaled.Scale({2, 3, 4});
  EXPECT_EQ(Point3(1, 2, 3) * scaled, Point3(4, 9, 16));

  // The mapping order: offset, rotations about X, Y, Z, then 1/size. (1,0,0) + (0,1,0) =
  // (1,1,0); X quarter turn: (1,0,1); Y quarter turn: z to x, x to -z: (1,0,-1); Z quarter turn:
  // x to y: (0,1,-1); scale by (1/2, 1/4, 1/8): (0, 0.25, -0.125).
  Matrix3 mapping;
  mapping.Translate({0, 1, 0});
  mapping.RotateX(kQuarterTurn);
  mapping.RotateY(kQuarterTurn);
  mapping.RotateZ(kQuarterTurn);
  mapping.Scale({0.5f, 0.25f, 0.125f});
  expectNear(Point3(1, 0, 0) * mapping, {0, 0.25f, -0.125f});
}

TEST(Matrix3, ProductAppliesTheLeftFactorFirst) {
  const Matrix3 m = TransMatrix({1, 0, 0}) * RotateZMatrix(kQuarterTurn);
  expectNear(Point3(1, 0, 0) * m, {0, 2, 0});
  const Matrix3 n = RotateZMatrix(kQuarterTurn) * TransMatrix({1, 0, 0});
  expectNear(Point3(1, 0, 0) * n, {1, 1, 0});
  EXPECT_EQ(Point3(1, 2, 3) * ScaleMatrix({2, 3, 4}), Point3(2, 6, 12));
}

TEST(Matrix3, VectorTransformIgnoresTheTranslation) {
  Matrix3 m;
  m.Translate({5, 6, 7});
  m.RotateZ(kQuarterTurn);
  // Point: (1,0,0) + (5,6,7) = (6,6,7); quarter turn about Z: (x,y,z) -> (-y,x,z) = (-6,6,7).
  expectNear(Point3(1, 0, 0) * m, {-6, 6, 7});
  expectNear(VectorTransform(m, Point3(1, 0, 0)), {0, 1, 0});
  expectNear(VectorTransform(Point3(0, 0, 2), m), {0, 0, 2});
  expectNear(m.VectorTransform({0, 3, 0}), {-3, 0, 0});
}

TEST(Matrix3, InverseOfHandComputedCases) {
  struct Case {
    const char* name;
    Matrix3 m, inverse;
  };
  const Case cases[] = {
      // (p + (1,2,3)) * (2,4,8) is undone by q / (2,4,8) - (1,2,3).
      {"translate then scale",
       TransMatrix({1, 2, 3}) * ScaleMatrix({2, 4, 8}),
       {{0.5f, 0, 0}, {0, 0.25f, 0}, {0, 0, 0.125f}, {-1, -2, -3}}},
      // (x + 2y + 3, y, z) is undone by (X - 2Y - 3, Y, Z).
      {"shear with translation",
       {{1, 0, 0}, {2, 1, 0}, {0, 0, 1}, {3, 0, 0}},
       {{1, 0, 0}, {-2, 1, 0}, {0, 0, 1}, {-3, 0, 0}}},
      // A quarter turn about Z after moving by (1,0,0): undone by turning back, then moving back.
      {"translate then rotate",
       TransMatrix({1, 0, 0}) * RotateZMatrix(kQuarterTurn),
       {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expectNear(Inverse(c.m), c.inverse);
    Matrix3 inverted = c.m;
    inverted.Invert();
    expectNear(inverted, c.inverse);
  }
}

TEST(Matrix3, InverseUndoesAGeneralTransform) {
  Matrix3 m;
  m.Translate({3, -2, 5});
  m.RotateX(0.3f);
  m.RotateY(-1.1f);
  m.RotateZ(2.0f);
  m.Scale({0.5f, 2.0f, 4.0f});
  const Matrix3 inv = Inverse(m);
  const Point3 points[] = {{0, 0, 0}, {1, 2, 3}, {-4, 0.5f, 7}};
  for (const Point3& p : points) {
    const Point3 back = (p * m) * inv;
    EXPECT_NEAR(back.x, p.x, 1e-5f);
    EXPECT_NEAR(back.y, p.y, 1e-5f);
    EXPECT_NEAR(back.z, p.z, 1e-5f);
  }
  expectNear(m * inv, Matrix3());
}

TEST(Matrix3, SingularMatrixHasNoFiniteInverse) {
  const Matrix3 inv = Inverse(ScaleMatrix({1, 0, 1}));
  EXPECT_FALSE(std::isfinite(inv.GetRow(1).y));
}

}  // namespace
