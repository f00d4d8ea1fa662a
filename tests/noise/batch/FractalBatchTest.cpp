#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "noise/NoiseBatch.h"
#include "noise/NoiseLib.h"
#include "tests/noise/NoiseBits.h"
#include "tests/noise/batch/BatchPoints.h"

namespace {

using NoiseLib::BatchPath;
using NoiseLib::NoiseSettings;
using noisetest::bits;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Runs longer than the batch's internal pass, with a tail, and the short ones.
const int kLengths[] = {0, 1, 5, 64, 65, 130, 203};

NoiseSettings settings(int function, int type, float levels) {
  NoiseSettings s;
  s.noiseFunction = function;
  s.fractalType = type;
  s.levels = levels;
  s.fractalH = 0.7f;
  s.fractalLacunarity = 1.93f;
  s.fractalOffset = 0.8f;
  s.fractalGain = 2.5f;
  s.wF2 = -0.4f;
  s.phase = 0.29f;
  return s;
}

void expectSameBits(const batchtest::Points& p, int first, const NoiseSettings& s, int n) {
  std::vector<float> out(static_cast<std::size_t>(n) + 1, -777.0f);
  NoiseLib::fractalNoiseBatch(p.x.data() + first, p.y.data() + first, p.z.data() + first, s,
                              out.data(), n);
  for (int i = 0; i < n; ++i) {
    const float x = p.x[first + i], y = p.y[first + i], z = p.z[first + i];
    ASSERT_EQ(bits(out[i]), bits(NoiseLib::fractalNoise(Point3(x, y, z), s)))
        << "function " << s.noiseFunction << " type " << s.fractalType << " levels " << s.levels
        << " at (" << x << ", " << y << ", " << z << ")";
  }
  EXPECT_EQ(out[n], -777.0f);
}

// Every basis (with and without a batch form, and values outside the list) under every
// layering (and one outside the list), with whole, part, negative, huge and NaN octave counts,
// on the edge and random points of the batch tests, under every lane path.
TEST(FractalBatch, EqualsTheFractalDispatchBitForBit) {
  const batchtest::Points p = batchtest::table(0x2f0cu, 24);
  const BatchPath initial = NoiseLib::activeBatchPath();
  for (BatchPath path : {BatchPath::Scalar, BatchPath::Sse2, BatchPath::Avx2}) {
    if (!NoiseLib::useBatchPath(path)) continue;
    for (int function = -1; function <= 7; ++function) {
      for (int type = 0; type <= 8; ++type) {
        for (float levels : {0.0f, 0.5f, 1.0f, 2.5f, 3.0f, -1.5f, kNaN, 200.0f}) {
          const NoiseSettings s = settings(function, type, levels);
          for (int n : kLengths) {
            // A different part of the table for each case.
            const int first = (n * 7 + type * 131 + (function + 1) * 17) % (p.size() - 256);
            expectSameBits(p, first, s, n);
          }
        }
      }
    }
  }
  NoiseLib::useBatchPath(initial);
}

}  // namespace
