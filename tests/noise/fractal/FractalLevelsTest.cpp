/*
 * Checks how the NoiseLib fractal functions scale, weight and add octaves, by rebuilding each
 * expected value from basisNoise() under the same settings. An error in the basis itself would
 * therefore appear on both sides and go unnoticed here. A table pairs a function and a level count
 * with a formula, and one test runs it over the 3D bases and the sample points. The later tests
 * start from settingsFor(), change a few settings and work out their expectation inline. Sums of
 * several octaves are compared within a tolerance, single octaves exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "noise/NoiseLib.h"
#include "tests/noise/fractal/FractalSettings.h"

namespace {

using fractaltest::kBases3D;
using fractaltest::kPoints;
using fractaltest::settingsFor;
using fractaltest::tolerance;
using NoiseLib::NoiseSettings;

using FractalFunction = float (*)(Point3, const NoiseSettings&);
// b(k) is the basis noise at the point scaled by k.
using Basis = std::function<float(float)>;

// One row of the table. The formula in expected returns the complete function result, so it
// includes the mapping (v + 1) / 2 for the types that have it and leaves it out for turbulence and
// ridged.
struct LevelsCase {
  const char* name;
  FractalFunction function;
  float levels;
  std::function<float(const Basis&)> expected;
};

// Levels that are not a number must act like 0 levels: the NaN rows expect the same values as the
// rows for 0.
const float nan = std::numeric_limits<float>::quiet_NaN();

// Settings of settingsFor(): lacunarity 2, amplitude ratio 0.5, offset 0.3, gain 1.
const LevelsCase kCases[] = {
    {"fractal 1", NoiseLib::fractalSum, 1.0f, [](const Basis& b) { return (b(1) + 1) * 0.5f; }},
    {"fractal 2.5", NoiseLib::fractalSum, 2.5f,
     [](const Basis& b) { return (b(1) + b(2) / 2 + b(4) * (0.5f / 4) + 1) * 0.5f; }},
    {"fractal 0.5", NoiseLib::fractalSum, 0.5f,
     [](const Basis& b) { return (0.5f * b(1) + 1) * 0.5f; }},
    {"fractal 3", NoiseLib::fractalSum, 3.0f,
     [](const Basis& b) { return (b(1) + b(2) / 2 + b(4) / 4 + 1) * 0.5f; }},
    {"fractal 0", NoiseLib::fractalSum, 0.0f, [](const Basis&) { return 0.5f; }},
    {"fractal -1.5", NoiseLib::fractalSum, -1.5f, [](const Basis&) { return 0.5f; }},
    {"turbulence 2.5", NoiseLib::turbulenceSum, 2.5f,
     [](const Basis& b) {
       // Two whole octaves and half of the third: the weights are 1, 0.5 and 0.25 * 0.5 = 0.125.
       return std::fabs(b(1)) + std::fabs(b(2)) / 2 + std::fabs(b(4)) / 4 * 0.5f;
     }},
    {"turbulence 0.5", NoiseLib::turbulenceSum, 0.5f,
     [](const Basis& b) { return std::fabs(b(1)) * 0.5f; }},
    {"fbm 1", NoiseLib::fbmSum, 1.0f, [](const Basis& b) { return (b(1) + 1) * 0.5f; }},
    {"fbm 2.5", NoiseLib::fbmSum, 2.5f,
     [](const Basis& b) { return (b(1) + b(2) * 0.5f + b(4) * 0.5f * 0.25f + 1) * 0.5f; }},
    {"fbm 0.5", NoiseLib::fbmSum, 0.5f, [](const Basis& b) { return (b(1) * 0.5f + 1) * 0.5f; }},
    // A negative whole number floors to the number below: the part octave has weight 1.
    {"fbm -2", NoiseLib::fbmSum, -2.0f, [](const Basis& b) { return (b(1) + 1) * 0.5f; }},
    {"fbm -2.5", NoiseLib::fbmSum, -2.5f, [](const Basis& b) { return (b(1) * 0.5f + 1) * 0.5f; }},
    {"fbm 0", NoiseLib::fbmSum, 0.0f, [](const Basis&) { return 0.5f; }},
    {"fbm turbulence 2.5", NoiseLib::fbmTurbulenceSum, 2.5f,
     [](const Basis& b) {
       return std::fabs(b(1)) + std::fabs(b(2)) * 0.5f + std::fabs(b(4)) * 0.125f;
     }},
    {"hetero 0", NoiseLib::heteroTerrain, 0.0f,
     [](const Basis& b) { return (b(1) + 0.3f + 1) * 0.5f; }},
    {"hetero 1.5", NoiseLib::heteroTerrain, 1.5f,
     [](const Basis& b) {
       // The first factor does not count as a level, so 1.5 levels reach three scales: the base at
       // 1, a whole octave at 2 and half an octave at 4. Each later factor has the form x + 1, so
       // an octave of weight 0 would leave the product unchanged.
       const float v =
           (b(1) + 0.3f) * ((b(2) + 0.3f) * 0.5f + 1) * ((b(4) + 0.3f) * 0.5f * 0.25f + 1);
       return (v + 1) * 0.5f;
     }},
    {"hybrid 3", NoiseLib::hybridMultiFractal, 3.0f,
     [](const Basis& b) {
       // Traced with b(1) = 0.2 and b(2) = 0.1: result and weight start at 0.5, the signal is 0.4
       // * 0.5 = 0.2, the result becomes 0.6 and the weight 0.1 for the next octave.
       float result = b(1) + 0.3f;
       float weight = result;
       for (float k : {2.0f, 4.0f}) {
         // A negative weight ends the sum too: b(1) = -0.4 gives the weight -0.1, and the function
         // returns (-0.1 + 1) / 2 = 0.45. The test comes before the limit to 1, which therefore
         // needs no lower bound.
         if (!(static_cast<double>(weight) > 0.001)) break;
         weight = std::min(weight, 1.0f);
         const float signal = (b(k) + 0.3f) * (k == 2 ? 0.5f : 0.25f);
         result += weight * signal;
         weight *= signal;
       }
       return (result + 1) * 0.5f;
     }},
    {"ridged 1.5", NoiseLib::ridgedMultiFractal, 1.5f,
     [](const Basis& b) { return (0.3f - std::fabs(b(1))) * (0.3f - std::fabs(b(1))); }},
    {"ridged 0", NoiseLib::ridgedMultiFractal, 0.0f,
     [](const Basis& b) { return (0.3f - std::fabs(b(1))) * (0.3f - std::fabs(b(1))); }},
    {"ridged 3", NoiseLib::ridgedMultiFractal, 3.0f,
     [](const Basis& b) {
       auto ridge = [&](float k) { return (0.3f - std::fabs(b(k))) * (0.3f - std::fabs(b(k))); };
       const float s0 = ridge(1);
       const float s1 = ridge(2) * fractaltest::ridgeWeight(s0);
       // The weight comes from s1 after its own weighting, not from the bare ridge, so one weak
       // octave also damps those after it. The amplitudes 0.5 and 0.25 enter only the sum and
       // never the weights.
       const float s2 = ridge(4) * fractaltest::ridgeWeight(s1);
       return s0 + s1 * 0.5f + s2 * 0.25f;
     }},
    {"fractal NaN", NoiseLib::fractalSum, nan, [](const Basis&) { return 0.5f; }},
    {"fbm NaN", NoiseLib::fbmSum, nan, [](const Basis&) { return 0.5f; }},
    {"ridged NaN", NoiseLib::ridgedMultiFractal, nan,
     [](const Basis& b) { return (0.3f - std::fabs(b(1))) * (0.3f - std::fabs(b(1))); }},
};

TEST(FractalLevels, OctavesAndPartOctaveFollowLevels) {
  for (const LevelsCase& c : kCases) {
    for (int basis : kBases3D) {
      const NoiseSettings s = settingsFor(basis, c.levels);
      for (const Point3& p : kPoints) {
        const Basis b = [&](float k) { return NoiseLib::basisNoise(p * k, s); };
        const float want = c.expected(b);
        EXPECT_NEAR(c.function(p, s), want, tolerance(want))
            << c.name << ", basis " << basis << ", point " << p.x;
      }
    }
  }
}

// One octave of "Fractal" or "fBm" is the value of fractal type "None", for every basis.
TEST(FractalLevels, OneOctaveEqualsTypeNone) {
  // Stepping through the bases by number relies on the enumerators from Perlin2D to Worley being
  // consecutive.
  for (int basis = NoiseLib::Perlin2D; basis <= NoiseLib::Worley; ++basis) {
    NoiseSettings s = settingsFor(basis, 1.0f);
    s.phase = 0.4f;
    for (const Point3& p : kPoints) {
      const float none = (NoiseLib::basisNoise(p, s) + 1.0f) * 0.5f;
      EXPECT_EQ(NoiseLib::fractalSum(p, s), none) << basis;
      EXPECT_EQ(NoiseLib::fbmSum(p, s), none) << basis;
    }
  }
}

// The amplitude ratio is lacunarity^-H, and the point is scaled by the lacunarity each
// octave, part octave included.
TEST(FractalLevels, FbmUsesLacunarityAndExponent) {
  for (int basis : kBases3D) {
    NoiseSettings s = settingsFor(basis, 2.25f);
    s.fractalLacunarity = 1.9f;
    s.fractalH = 0.8f;
    // About 0.598, so the quarter octave left over from 2.25 levels weighs 0.25 * 0.598 * 0.598,
    // about 0.09.
    const float a = std::pow(1.9f, -0.8f);
    for (const Point3& p : kPoints) {
      const Point3 p2 = p * 1.9f, p3 = p2 * 1.9f;
      const float sum = NoiseLib::basisNoise(p, s) + NoiseLib::basisNoise(p2, s) * a +
                        NoiseLib::basisNoise(p3, s) * 0.25f * a * a;
      const float want = (sum + 1.0f) * 0.5f;
      EXPECT_NEAR(NoiseLib::fbmSum(p, s), want, tolerance(want)) << basis;
    }
  }
}

// With gain 0 the weight is 0 after the first octave: only the part octave follows.
TEST(FractalLevels, HybridWithZeroGainAddsOnlyThePartOctave) {
  for (int basis : kBases3D) {
    for (float levels : {3.0f, 3.5f, 12.75f}) {
      NoiseSettings s = settingsFor(basis, levels);
      s.fractalGain = 0.0f;
      const float part = levels - std::floor(levels);
      for (const Point3& p : kPoints) {
        float result = NoiseLib::basisNoise(p, s) + 0.3f;
        // The part octave is sampled at scale 2 with amplitude 0.5 however many levels are set,
        // because the octave loop stops before it moves the point on. It adds 0.25 of the offset
        // noise for 3.5 levels and 0.375 for 12.75.
        if (part != 0.0f) result += (NoiseLib::basisNoise(p * 2.0f, s) + 0.3f) * part * 0.5f;
        const float want = (result + 1.0f) * 0.5f;
        EXPECT_NEAR(NoiseLib::hybridMultiFractal(p, s), want, tolerance(want)) << levels;
      }
    }
  }
}

// The ridged weight is the previous signal times the gain, limited to 0..1. With offset 1 and
// the reset gain of 5 a signal above 0.2 would weigh the next octave by more than 1 and is held
// at 1; a negative gain weighs every octave after the first by 0.
TEST(FractalLevels, RidgedWeightIsLimitedToZeroToOne) {
  // The formula for gain 0.5 needs no upper limit as long as signals stay at or below 2.
  const struct {
    float gain;
    float (*weight)(float signal);
  } cases[] = {
      {5.0f, [](float signal) { return std::min(signal * 5.0f, 1.0f); }},
      {0.5f, [](float signal) { return signal * 0.5f; }},
      {-2.0f, [](float) { return 0.0f; }},
  };
  int heldAtOne = 0;
  for (const auto& c : cases) {
    for (int basis : kBases3D) {
      NoiseSettings s = settingsFor(basis, 3.0f);
      s.fractalOffset = 1.0f;
      s.fractalGain = c.gain;
      for (const Point3& p : kPoints) {
        auto ridge = [&](float k) {
          const float r = 1.0f - std::fabs(NoiseLib::basisNoise(p * k, s));
          return r * r;
        };
        const float s0 = ridge(1);
        const float s1 = ridge(2) * c.weight(s0);
        const float s2 = ridge(4) * c.weight(s1);
        // For example, noise of 0.5 gives the signal 0.25, and 0.25 * 5 = 1.25 is held at 1.
        if (c.gain == 5.0f && s0 * 5.0f > 1.0f) ++heldAtOne;
        const float want = s0 + s1 * 0.5f + s2 * 0.25f;
        EXPECT_NEAR(NoiseLib::ridgedMultiFractal(p, s), want, tolerance(want))
            << "gain " << c.gain << ", basis " << basis << ", point " << p.x;
      }
    }
  }
  // Makes sure the upper limit was really reached: at least 4 of the 9 pairs of basis and point at
  // gain 5 must need it, or the test would pass without exercising it.
  EXPECT_GT(heldAtOne, 3);
}

// "Turbulence", "fBm Turbulence" and "Ridged Multi Fractal" are not clamped to 0..1.
TEST(FractalLevels, UnmappedTypesCanExceedOne) {
  NoiseSettings s = settingsFor(NoiseLib::Worley, 1.0f);
  s.wF1 = 4.0f;
  s.worleySpread = 1.0f;
  // With offset 0 the ridge is (0 - |b|) squared, which is the b * b expected below.
  s.fractalOffset = 0.0f;
  const Point3 p = kPoints[0];
  const float b = NoiseLib::basisNoise(p, s);
  // A value above 1 is the precondition for the rest: a smaller one could not reveal a clamp, and
  // a negative one would differ from its absolute value.
  ASSERT_GT(b, 1.0f);
  EXPECT_EQ(NoiseLib::turbulenceSum(p, s), b);
  EXPECT_EQ(NoiseLib::fbmTurbulenceSum(p, s), b);
  EXPECT_EQ(NoiseLib::ridgedMultiFractal(p, s), b * b);
}

}  // namespace
