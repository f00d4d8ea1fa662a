#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "noise/NoiseLib.h"
#include "tests/noise/LiteralNoise.h"
#include "tests/noise/NoiseBits.h"

// Runs under UBSan in CI: no value here may cause an out-of-range float-to-int conversion, an
// integer overflow or a read outside a table.
namespace {

using NoiseLib::NoiseSettings;
using noisetest::bits;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kMax = std::numeric_limits<float>::max();

// Coordinates whose cell cannot be formed in a 32-bit integer: the functions give 0.
const float kOutOfRange[] = {kInf,  -kInf,  kNaN,          -kNaN,          kMax,  -kMax,
                             1e30f, -1e30f, 2147483648.0f, -2147483648.0f, 1e10f, -1e10f};
// Extreme but representable coordinates: the functions give some finite value.
const float kExtreme[] = {2147483520.0f,
                          -2147483520.0f,
                          16777216.0f,
                          -16777217.0f,
                          1e9f,
                          -1e9f,
                          std::numeric_limits<float>::denorm_min(),
                          -0.0f,
                          1e-30f,
                          -1e-30f};

const float kOrdinary[4] = {0.3f, -1.7f, 2.2f, 0.9f};

struct Function {
  const char* name;
  int arity;
  // Gradient noise takes its cells straight from the coordinates; simplex noise from skewed
  // ones, which can leave the int range for coordinates just inside it.
  bool skewed;
  std::function<float(const float*)> eval;
};

const Function kFunctions[] = {
    {"gradient 2D", 2, false, [](const float* c) { return NoiseLib::gradientNoise2D(c[0], c[1]); }},
    {"gradient 3D", 3, false,
     [](const float* c) { return NoiseLib::gradientNoise3D(c[0], c[1], c[2]); }},
    {"gradient 4D", 4, false,
     [](const float* c) { return NoiseLib::gradientNoise4D(c[0], c[1], c[2], c[3]); }},
    {"simplex 1D", 1, false, [](const float* c) { return NoiseLib::simplexNoise1D(c[0]); }},
    {"simplex 2D", 2, true, [](const float* c) { return NoiseLib::simplexNoise2D(c[0], c[1]); }},
    {"simplex 3D", 3, true,
     [](const float* c) { return NoiseLib::simplexNoise3D(c[0], c[1], c[2]); }},
    {"simplex 4D", 4, true,
     [](const float* c) { return NoiseLib::simplexNoise4D(c[0], c[1], c[2], c[3]); }},
};

TEST(NoiseRobustness, CoordinatesOutsideTheCellRangeGiveZero) {
  for (const Function& f : kFunctions) {
    for (int axis = 0; axis < f.arity; ++axis) {
      for (float v : kOutOfRange) {
        float c[4] = {kOrdinary[0], kOrdinary[1], kOrdinary[2], kOrdinary[3]};
        c[axis] = v;
        EXPECT_EQ(f.eval(c), 0.0f) << f.name << " axis " << axis << " at " << v;
      }
    }
    float all[4];
    for (float v : kOutOfRange) {
      for (float& c : all) c = v;
      EXPECT_EQ(f.eval(all), 0.0f) << f.name << " everywhere " << v;
    }
  }
}

TEST(NoiseRobustness, ExtremeCoordinatesGiveFiniteValues) {
  for (const Function& f : kFunctions) {
    for (int axis = 0; axis < f.arity; ++axis) {
      for (float v : kExtreme) {
        float c[4] = {kOrdinary[0], kOrdinary[1], kOrdinary[2], kOrdinary[3]};
        c[axis] = v;
        EXPECT_TRUE(std::isfinite(f.eval(c))) << f.name << " axis " << axis << " at " << v;
      }
    }
    // Mixed signs of the largest in-range magnitude: the skewed cell sums exceed int range.
    for (float a : {2147483520.0f, -2147483520.0f, 1.5e9f, -1.5e9f}) {
      const float c[4] = {a, a, -a, a};
      EXPECT_TRUE(std::isfinite(f.eval(c))) << f.name << " at " << a;
    }
  }
}

// Just inside the range the functions still follow their rules exactly.
TEST(NoiseRobustness, LargestCellsFollowTheLiteralRules) {
  const float large[] = {2147483520.0f, -2147483520.0f, 1e9f, -1e9f, 16777217.0f, -16777217.0f};
  for (float a : large) {
    for (float b : {0.5f, -0.25f, 7.0f}) {
      EXPECT_EQ(bits(NoiseLib::gradientNoise2D(a, b)), bits(literal::gradient2(a, b))) << a;
      EXPECT_EQ(bits(NoiseLib::gradientNoise3D(b, a, b)), bits(literal::gradient3(b, a, b))) << a;
      EXPECT_EQ(bits(NoiseLib::gradientNoise4D(b, b, b, a)), bits(literal::gradient4(b, b, b, a)))
          << a;
      EXPECT_EQ(bits(NoiseLib::simplexNoise1D(a)), bits(literal::simplex1(a))) << a;
    }
  }
}

TEST(NoiseRobustness, BandLimitedFormsAcceptAnyWidth) {
  const float x = 0.3f, y = -1.6f, z = 2.45f, w = 0.8f;
  struct Case {
    float width;
    bool plain;  // the plain value (fade 0), otherwise 0
  } cases[] = {{kNaN, true}, {-kInf, true}, {-1e30f, true}, {kInf, false}, {kMax, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(NoiseLib::gradientNoise3DFiltered(x, y, z, c.width),
              c.plain ? NoiseLib::gradientNoise3D(x, y, z) : 0.0f)
        << c.width;
    EXPECT_EQ(NoiseLib::simplexNoise4DFiltered(x, y, z, w, c.width),
              c.plain ? NoiseLib::simplexNoise4D(x, y, z, w) : 0.0f)
        << c.width;
  }
}

// Every function and layering, with extreme points and extreme settings, gives a value in
// 0..1 through both bounded evaluations.
TEST(NoiseRobustness, BoundedNoiseStaysWithinZeroOneForExtremeInputs) {
  const float extremes[] = {kInf, -kInf, kNaN, 1e30f, -1e30f, 0.0f, -1.0f};
  const Point3 points[] = {{kInf, 0.5f, 0.5f},
                           {0.5f, kNaN, 0.5f},
                           {1e30f, -1e30f, 1e30f},
                           {0.3f, 0.2f, 0.1f},
                           {-2147483520.0f, 0.5f, 3.0f}};
  // Fields a setting can push out of range: each in turn takes each extreme value.
  float NoiseSettings::*fields[] = {&NoiseSettings::phase,
                                    &NoiseSettings::worleySpread,
                                    &NoiseSettings::wF1,
                                    &NoiseSettings::wF4,
                                    &NoiseSettings::levels,
                                    &NoiseSettings::fractalH,
                                    &NoiseSettings::fractalLacunarity,
                                    &NoiseSettings::fractalOffset,
                                    &NoiseSettings::fractalGain,
                                    &NoiseSettings::thresholdLow,
                                    &NoiseSettings::thresholdHigh};
  for (int function = 0; function <= 6; ++function) {
    for (int type = 0; type <= 7; ++type) {
      for (auto field : fields) {
        for (float extreme : extremes) {
          NoiseSettings s;
          s.noiseFunction = function;
          s.fractalType = type;
          s.*field = extreme;
          for (const Point3& p : points) {
            const float v = NoiseLib::boundedNoise(p, s);
            const float f = NoiseLib::boundedNoiseFiltered(p, {extreme, 0, 0}, {0, 0.5f, 0}, s);
            ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << function << "/" << type << ": " << v;
            ASSERT_TRUE(f >= 0.0f && f <= 1.0f) << function << "/" << type << ": " << f;
          }
        }
      }
    }
  }
}

}  // namespace
