#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "noise/NoiseLib.h"
#include "tests/noise/fractal/FractalSettings.h"

namespace {

using fractaltest::bandKeeps;
using fractaltest::kBases3D;
using fractaltest::kPoints;
using fractaltest::settingsFor;
using fractaltest::tolerance;
using NoiseLib::NoiseSettings;

struct Pair {
  const char* name;
  float (*plain)(Point3, const NoiseSettings&);
  float (*filtered)(Point3, float, const NoiseSettings&);
};

const Pair kPairs[] = {
    {"fractal", NoiseLib::fractalSum, NoiseLib::fractalSum},
    {"turbulence", NoiseLib::turbulenceSum, NoiseLib::turbulenceSum},
    {"fbm", NoiseLib::fbmSum, NoiseLib::fbmSum},
    {"fbm turbulence", NoiseLib::fbmTurbulenceSum, NoiseLib::fbmTurbulenceSum},
    {"hybrid", NoiseLib::hybridMultiFractal, NoiseLib::hybridMultiFractal},
    {"ridged", NoiseLib::ridgedMultiFractal, NoiseLib::ridgedMultiFractal},
};

// A narrow filter leaves every octave untouched, so the band-limited forms give the plain
// values bit for bit.
TEST(FractalBandLimit, NarrowWidthGivesThePlainValue) {
  for (const Pair& pair : kPairs) {
    for (int basis = NoiseLib::Perlin2D; basis <= NoiseLib::Worley; ++basis) {
      const NoiseSettings s = settingsFor(basis, 5.5f);
      for (const Point3& p : kPoints) {
        EXPECT_EQ(pair.filtered(p, 1e-3f, s), pair.plain(p, s)) << pair.name << " " << basis;
      }
    }
  }
}

// Width 0.6 keeps octaves of width 0.6 and 1.2 whole and fades the one at 2.4: the width
// follows the doubling frequency of "Fractal" and "Turbulence", part octave included.
TEST(FractalBandLimit, DoublingSumsWidenTheFilterWithTheFrequency) {
  const float keep4 = bandKeeps(2.4f);
  ASSERT_GT(keep4, 0.05f);
  ASSERT_LT(keep4, 0.2f);
  for (float levels : {3.0f, 2.5f}) {
    const float weight4 = levels - 2.0f;
    for (int basis : {NoiseLib::Perlin3D, NoiseLib::Simplex3D}) {
      const NoiseSettings s = settingsFor(basis, levels);
      for (const Point3& p : kPoints) {
        const float b1 = NoiseLib::basisNoise(p, s), b2 = NoiseLib::basisNoise(p * 2.0f, s),
                    b4 = NoiseLib::basisNoise(p * 4.0f, s) * keep4;
        const float fractal = (b1 + b2 / 2 + b4 * (weight4 / 4) + 1) * 0.5f;
        const float turbulence = std::fabs(b1) + std::fabs(b2) / 2 + std::fabs(b4) / 4 * weight4;
        EXPECT_NEAR(NoiseLib::fractalSum(p, 0.6f, s), fractal, tolerance(fractal)) << levels;
        EXPECT_NEAR(NoiseLib::turbulenceSum(p, 0.6f, s), turbulence, tolerance(turbulence))
            << levels;
      }
    }
  }
}

// With lacunarity 3, width 0.6 becomes 1.8 for the second sample and 5.4 for the third,
// which is gone: the width is scaled with the point, part octave included.
TEST(FractalBandLimit, LacunarityTypesScaleTheWidthWithThePoint) {
  const float keep3 = bandKeeps(1.8f);
  ASSERT_GT(keep3, 0.5f);
  ASSERT_LT(keep3, 0.9f);
  ASSERT_EQ(bandKeeps(5.4f), 0.0f);
  for (int basis : {NoiseLib::Perlin3D, NoiseLib::Simplex3D}) {
    NoiseSettings s = settingsFor(basis, 2.5f);
    s.fractalLacunarity = 3.0f;
    s.fractalGain = 2.0f;
    const float a = std::pow(3.0f, -1.0f);
    const float off = s.fractalOffset;
    for (const Point3& p : kPoints) {
      const float b1 = NoiseLib::basisNoise(p, s);
      const float b3 = NoiseLib::basisNoise(p * 3.0f, s) * keep3;

      const float fbm = (b1 + b3 * a + 1) * 0.5f;
      EXPECT_NEAR(NoiseLib::fbmSum(p, 0.6f, s), fbm, tolerance(fbm));
      const float fbmTurbulence = std::fabs(b1) + std::fabs(b3) * a;
      EXPECT_NEAR(NoiseLib::fbmTurbulenceSum(p, 0.6f, s), fbmTurbulence, tolerance(fbmTurbulence));

      float hybrid = b1 + off;
      float weight = hybrid * 2.0f;
      if (static_cast<double>(weight) > 0.001) {
        const float signal = (b3 + off) * a;
        hybrid += std::min(weight, 1.0f) * signal;
      }
      hybrid += (0.0f + off) * 0.5f * (a * a);  // part octave at width 5.4: basis faded to 0
      const float hybridMapped = (hybrid + 1) * 0.5f;
      EXPECT_NEAR(NoiseLib::hybridMultiFractal(p, 0.6f, s), hybridMapped, tolerance(hybridMapped));

      // Three whole octaves for the ridges, which ignore the part octave.
      NoiseSettings ridgedSettings = s;
      ridgedSettings.levels = 3.0f;
      const float s0 = (off - std::fabs(b1)) * (off - std::fabs(b1));
      const float s1 =
          (off - std::fabs(b3)) * (off - std::fabs(b3)) * fractaltest::ridgeWeight(s0 * 2.0f);
      const float s2 = off * off * fractaltest::ridgeWeight(s1 * 2.0f);
      const float ridged = s0 + s1 * a + s2 * (a * a);
      EXPECT_NEAR(NoiseLib::ridgedMultiFractal(p, 0.6f, ridgedSettings), ridged, tolerance(ridged));
    }
  }
}

// "Hetero Terrain" has no band-limited form: the band-limited dispatch gives its plain value.
TEST(FractalBandLimit, HeteroTerrainIgnoresTheWidth) {
  const float widths[] = {0.0f,
                          1.0f,
                          3.0f,
                          100.0f,
                          std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  for (int basis : kBases3D) {
    NoiseSettings s = settingsFor(basis, 4.5f);
    s.fractalType = NoiseLib::HeteroTerrain;
    for (const Point3& p : kPoints) {
      for (float w : widths) {
        EXPECT_EQ(NoiseLib::fractalNoiseFiltered(p, w, s), NoiseLib::heteroTerrain(p, s));
      }
    }
  }
}

}  // namespace
