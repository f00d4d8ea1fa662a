#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "noise/NoiseLib.h"
#include "tests/noise/NoiseBits.h"
#include "tests/noise/fractal/FractalSettings.h"

namespace {

using NoiseLib::FractalWeights;
using NoiseLib::NoiseSettings;
using noisetest::bits;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Lacunarity and H pairs, ordinary and odd: the amplitude ratio is powf of them.
const float kLacunarityH[][2] = {{2.0f, 1.0f},  {1.9f, 0.7f},  {3.3f, -0.4f}, {0.0f, 0.0f},
                                 {-0.0f, 0.0f}, {0.0f, -0.0f}, {2.0f, kNan},  {kNan, 1.0f},
                                 {kInf, 0.5f},  {0.5f, kInf},  {-2.0f, 1.0f}, {2.5f, 3.0f}};

// Weights filled once for the settings, and weights left over from other settings (which must
// not be used), give the results of the plain functions at every point.
TEST(FractalWeights, WeightedFormsGiveThePlainBitsWithFreshAndStaleWeights) {
  std::mt19937 rng(0x77656967u);
  for (int type = NoiseLib::None; type <= NoiseLib::RidgedMultiFractal + 1; ++type) {
    for (int basis : fractaltest::kBases3D) {
      for (const auto& lh : kLacunarityH) {
        NoiseSettings s = fractaltest::settingsFor(basis, 4.6f);
        s.fractalType = type;
        s.fractalLacunarity = lh[0];
        s.fractalH = lh[1];
        NoiseSettings other = s;
        other.fractalH = s.fractalH + 0.25f;
        const FractalWeights fresh = NoiseLib::fractalWeights(s);
        const FractalWeights stale = NoiseLib::fractalWeights(other);
        for (int i = 0; i < 200; ++i) {
          const Point3 p(noisetest::uniform(rng, -300.0f, 300.0f),
                         noisetest::uniform(rng, -300.0f, 300.0f),
                         noisetest::uniform(rng, -300.0f, 300.0f));
          const float plain = NoiseLib::fractalNoise(p, s);
          ASSERT_EQ(bits(NoiseLib::fractalNoise(p, s, fresh)), bits(plain))
              << "type " << type << " basis " << basis << " lacunarity " << lh[0] << " H " << lh[1];
          ASSERT_EQ(bits(NoiseLib::fractalNoise(p, s, stale)), bits(plain))
              << "stale, type " << type << " basis " << basis << " lacunarity " << lh[0] << " H "
              << lh[1];
          ASSERT_EQ(bits(NoiseLib::boundedNoise(p, s, fresh)), bits(NoiseLib::boundedNoise(p, s)))
              << "bounded, type " << type << " basis " << basis;
        }
      }
    }
  }
}

// The amplitude ratio kept is lacunarity^-H: exactly 0.5 for lacunarity 2 and H 1, so a
// three-octave fBm of lacunarity 2 sums n0 + n1 / 2 + n2 / 4 of the scaled points.
TEST(FractalWeights, KeepsTheAmplitudeRatioOfTheSettings) {
  NoiseSettings s = fractaltest::settingsFor(NoiseLib::Perlin3D, 3.0f);
  s.fractalType = NoiseLib::FBm;
  const FractalWeights w = NoiseLib::fractalWeights(s);
  EXPECT_EQ(w.amplitudeRatio, 0.5f);
  const Point3 p(0.37f, 1.21f, -2.53f);
  const float sum = NoiseLib::gradientNoise3D(p.x, p.y, p.z) +
                    NoiseLib::gradientNoise3D(p.x * 2, p.y * 2, p.z * 2) * 0.5f +
                    NoiseLib::gradientNoise3D(p.x * 4, p.y * 4, p.z * 4) * 0.25f;
  EXPECT_EQ(bits(NoiseLib::fractalNoise(p, s, w)), bits((sum + 1.0f) * 0.5f));
}

}  // namespace
