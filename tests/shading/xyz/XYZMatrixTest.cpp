#include <gtest/gtest.h>

#include <cmath>

#include "sdk/Random.h"
#include "shading/XYZMatrix.h"

namespace {

constexpr float kDeg = 0.017453292f;

// The platform runtime's sequence after srand(1).
constexpr int kDrawsAfterSeedOne[] = {41,    18467, 6334,  26500, 19169,
                                      15724, 11478, 29358, 26962, 24464};

// The k-th draw after srand(1) (k from 1), mapped onto -1..1.
float u(int k) { return float(kDrawsAfterSeedOne[k - 1]) * 0.00006103702f - 1.0f; }

void expectNear(const Point3& a, const Point3& b, float tol = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

void expectNear(const Matrix3& a, const Matrix3& b, float tol = 1e-5f) {
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    expectNear(a.GetRow(i), b.GetRow(i), tol);
  }
}

TEST(BuildMatrix, DefaultsGiveTheIdentity) {
  const XYZFrame f = BuildMatrix(XYZSettings{}, false);
  expectNear(f.matrix, Matrix3());
  expectNear(f.inverse, Matrix3());
  expectNear(f.basis[0], {1, 0, 0});
  expectNear(f.basis[1], {0, 1, 0});
  expectNear(f.basis[2], {0, 0, 1});
  EXPECT_FALSE(f.varianceOn);
}

// (p + offset) turned about Z by 90 degrees ((x, y) -> (-y, x)), then divided by size.
TEST(BuildMatrix, OffsetsThenRotatesThenDividesBySize) {
  XYZSettings s;
  s.offset = {1, 2, 3};
  s.size = {2, 4, 8};
  s.angle = {0, 0, 90 * kDeg};
  const XYZFrame f = BuildMatrix(s, false);
  expectNear(Point3(0, 0, 0) * f.matrix, {-1.0f, 0.25f, 0.375f});
  expectNear(Point3(1, 0, 0) * f.matrix, {-1.0f, 0.5f, 0.375f});
  // The inverse undoes offset and rotation but not the size.
  expectNear(Point3(-2, 1, 3) * f.inverse, {0, 0, 0});
  expectNear(Point3(-2, 2, 3) * f.inverse, {1, 0, 0});
}

// X first: (0, 1, 0) goes to (0, 0, 1) about X, then to (1, 0, 0) about Y. The other order
// would leave it at (0, 0, 1).
TEST(BuildMatrix, RotatesAboutXBeforeY) {
  XYZSettings s;
  s.angle = {90 * kDeg, 90 * kDeg, 0};
  expectNear(Point3(0, 1, 0) * BuildMatrix(s, false).matrix, {1, 0, 0});
}

// A size of zero (possible only from a script) divides by the block's minimum instead.
TEST(BuildMatrix, AZeroSizeDividesByTheMinimumSize) {
  XYZSettings s;
  s.size = {0, 1, 1};
  const Matrix3 m = BuildMatrix(s, false).matrix;
  EXPECT_TRUE(std::isfinite(m.GetRow(0).x));
  EXPECT_NEAR(m.GetRow(0).x, 10000.0f, 0.01f);
}

// Scripted sizes on the x axis divide as they are: a negative size mirrors the axis. Only a
// magnitude below 0.0001, which would divide by zero or come near it, is raised to 0.0001 with
// its sign kept.
TEST(BuildMatrix, ScriptedSizesKeepTheirSign) {
  const struct {
    float size;
    float scale;  // what x is multiplied by
  } cases[] = {
      {-1.0f, -1.0f},         {-4.0f, -0.25f},    {2.0f, 0.5f},
      {0.0f, 10000.0f},       {-0.0f, -10000.0f}, {0.00005f, 10000.0f},
      {-0.00005f, -10000.0f}, {1e-30f, 10000.0f}, {-0.0002f, -5000.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    XYZSettings s;
    s.size = {c.size, 1, 1};
    const Matrix3 m = BuildMatrix(s, false).matrix;
    EXPECT_NEAR(m.GetRow(0).x, c.scale, std::fabs(c.scale) * 1e-6f);
    expectNear(Point3(3, 2, 1) * m, {3 * c.scale, 2, 1}, std::fabs(c.scale) * 1e-5f);
  }
}

struct VarianceCase {
  Point3 XYZSettings::*field;
  int axis;
  float value;
  bool on;
};

class VarianceSwitch : public ::testing::TestWithParam<VarianceCase> {};

TEST_P(VarianceSwitch, OnlyAboveOneTenThousandth) {
  const VarianceCase c = GetParam();
  XYZSettings s;
  (s.*c.field)[c.axis] = c.value;
  EXPECT_EQ(BuildMatrix(s, false).varianceOn, c.on);
}

INSTANTIATE_TEST_SUITE_P(
    EveryValue, VarianceSwitch,
    ::testing::Values(VarianceCase{&XYZSettings::offsetVariance, 0, 0.0001f, false},
                      VarianceCase{&XYZSettings::offsetVariance, 0, 0.00011f, true},
                      VarianceCase{&XYZSettings::offsetVariance, 1, 0.00011f, true},
                      VarianceCase{&XYZSettings::offsetVariance, 2, 0.00011f, true},
                      VarianceCase{&XYZSettings::sizeVariance, 0, 0.00011f, true},
                      VarianceCase{&XYZSettings::sizeVariance, 1, 0.00011f, true},
                      VarianceCase{&XYZSettings::sizeVariance, 2, 0.0001f, false},
                      VarianceCase{&XYZSettings::sizeVariance, 2, 0.00011f, true},
                      VarianceCase{&XYZSettings::angleVariance, 0, 0.00011f, true},
                      VarianceCase{&XYZSettings::angleVariance, 1, 0.0001f, false},
                      VarianceCase{&XYZSettings::angleVariance, 1, 0.00011f, true},
                      VarianceCase{&XYZSettings::angleVariance, 2, 0.00011f, true}));

TEST(BuildMatrix, AllNineVariancesAtOneTenThousandthLeaveItOff) {
  XYZSettings s;
  s.offsetVariance = s.sizeVariance = s.angleVariance = {0.0001f, 0.0001f, 0.0001f};
  EXPECT_FALSE(BuildMatrix(s, false).varianceOn);
}

// Turned 45 degrees about Z and squeezed along Y: the rows of the matrix and of its inverse
// point in different directions.
struct BasisCase {
  int mapType;
  bool uvBasis;
  bool fromInverse;
};

class BasisSource : public ::testing::TestWithParam<BasisCase> {};

TEST_P(BasisSource, RowsOfTheMatrixOrOfItsInverse) {
  const BasisCase c = GetParam();
  XYZSettings s;
  s.mapType = c.mapType;
  s.size = {1, 4, 1};
  s.angle = {0, 0, 45 * kDeg};
  const XYZFrame f = BuildMatrix(s, c.uvBasis);
  const float h = std::sqrt(0.5f);
  if (c.fromInverse) {
    expectNear(f.basis[0], {h, -h, 0});
    expectNear(f.basis[1], {h, h, 0});
  } else {
    // Rows (h, h/4, 0) and (-h, h/4, 0), normalised.
    const float a = 1.0f / std::sqrt(1.0f + 1.0f / 16.0f), b = a / 4.0f;
    expectNear(f.basis[0], {a, b, 0});
    expectNear(f.basis[1], {-a, b, 0});
  }
  expectNear(f.basis[2], {0, 0, 1});
}

INSTANTIATE_TEST_SUITE_P(Types, BasisSource,
                         ::testing::Values(BasisCase{kMapScreen, true, true},
                                           BasisCase{kMapScreen, false, false},
                                           BasisCase{kMapChannel2D, true, false},
                                           BasisCase{kMapObjectXYZ, true, false}));

// Each variance value is moved by its own draw; one variance at a time shows which.
struct DrawCase {
  const char* what;
  Point3 XYZSettings::*field;
  int axis;
  int draw;
};

Matrix3 expectedFor(const DrawCase& c) {
  const float v = u(c.draw);
  Matrix3 m;
  if (c.field == &XYZSettings::offsetVariance) {
    Point3 t;
    t[c.axis] = v;
    m.Translate(t);
  } else if (c.field == &XYZSettings::angleVariance) {
    if (c.axis == 0) m.RotateX(v);
    if (c.axis == 1) m.RotateY(v);
    if (c.axis == 2) m.RotateZ(v);
  } else {
    Point3 scale{1, 1, 1};
    scale[c.axis] = 1.0f / (1.0f + 0.5f * v);
    m.Scale(scale);
  }
  return m;
}

class VariedMatrixDraws : public ::testing::TestWithParam<DrawCase> {};

TEST_P(VariedMatrixDraws, TakeTheDrawOfTheirPlaceInTheOrder) {
  const DrawCase c = GetParam();
  XYZSettings s;
  s.lock = false;
  (s.*c.field)[c.axis] = c.field == &XYZSettings::sizeVariance ? 0.5f : 1.0f;
  zelkan::srand(1);
  expectNear(VariedMatrix(s, nullptr), expectedFor(c));
  // Unlocked sizes take nine draws in all.
  EXPECT_EQ(zelkan::rand(), kDrawsAfterSeedOne[9]);
}

INSTANTIATE_TEST_SUITE_P(Order, VariedMatrixDraws,
                         ::testing::Values(DrawCase{"offset z", &XYZSettings::offsetVariance, 2, 1},
                                           DrawCase{"offset y", &XYZSettings::offsetVariance, 1, 2},
                                           DrawCase{"offset x", &XYZSettings::offsetVariance, 0, 3},
                                           DrawCase{"angle x", &XYZSettings::angleVariance, 0, 4},
                                           DrawCase{"angle y", &XYZSettings::angleVariance, 1, 5},
                                           DrawCase{"angle z", &XYZSettings::angleVariance, 2, 6},
                                           DrawCase{"size z", &XYZSettings::sizeVariance, 2, 7},
                                           DrawCase{"size y", &XYZSettings::sizeVariance, 1, 8},
                                           DrawCase{"size x", &XYZSettings::sizeVariance, 0, 9}));

TEST(VariedMatrix, TheFirstDrawsMoveTheOffsetFromZToX) {
  XYZSettings s;
  s.offset = {10, 20, 30};
  s.offsetVariance = {1, 2, 4};
  zelkan::srand(1);
  const Point3 t = VariedMatrix(s, nullptr).GetTrans();
  // Draws 41, 18467 and 6334.
  EXPECT_NEAR(t.z, 30.0f + 4.0f * (41 * 0.00006103702f - 1.0f), 1e-5f);
  EXPECT_NEAR(t.y, 20.0f + 2.0f * (18467 * 0.00006103702f - 1.0f), 1e-5f);
  EXPECT_NEAR(t.x, 10.0f + 1.0f * (6334 * 0.00006103702f - 1.0f), 1e-5f);
}

// With the lock on one draw, scaled by the X variance, moves all three sizes alike; the Y and
// Z variances are not used and no further draw is made.
TEST(VariedMatrix, TheLockedSizeTakesOneDrawFromTheXVariance) {
  XYZSettings s;
  s.size = {1, 2, 4};
  s.sizeVariance = {0.5f, 3, 3};
  s.lock = true;
  zelkan::srand(1);
  const Matrix3 m = VariedMatrix(s, nullptr);
  const float d = 0.5f * u(7);
  expectNear(Point3(1, 1, 1) * m, {1 / (1 + d), 1 / (2 + d), 1 / (4 + d)});
  EXPECT_EQ(zelkan::rand(), kDrawsAfterSeedOne[7]);
}

// Draw 7 is 11478: 1 + 5 * (-0.2994) is negative and is raised to 0.0001.
TEST(VariedMatrix, SizesAreRaisedToTheMinimum) {
  XYZSettings s;
  s.sizeVariance = {5, 0, 0};
  zelkan::srand(1);
  expectNear(Point3(1, 1, 1) * VariedMatrix(s, nullptr), {10000, 10000, 10000}, 0.01f);
}

TEST(VariedMatrix, TheInverseUndoesOffsetAndRotationOnly) {
  XYZSettings s;
  s.size = {2, 2, 2};
  s.offsetVariance = {1, 1, 1};
  s.angleVariance = {1, 1, 1};
  zelkan::srand(1);
  Matrix3 inverse;
  const Matrix3 m = VariedMatrix(s, &inverse);
  for (const Point3& q : {Point3(0, 0, 0), Point3(1, -2, 3)})
    expectNear((q * m) * 2.0f * inverse, q);
}

}  // namespace
