#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "noise/NoiseBatch.h"
#include "noise/NoiseLib.h"
#include "tests/noise/NoiseBits.h"
#include "tests/noise/batch/BatchPoints.h"

namespace {

using NoiseLib::BatchPath;
using NoiseLib::NoiseSettings;
using noisetest::bits;

const BatchPath kPaths[] = {BatchPath::Scalar, BatchPath::Sse2, BatchPath::Avx2};

std::string nameOf(BatchPath path) {
  switch (path) {
    case BatchPath::Sse2:
      return "SSE2";
    case BatchPath::Avx2:
      return "AVX2";
    default:
      return "scalar";
  }
}

using Batch = std::function<void(const float*, const float*, const float*, float*, int)>;
using Single = std::function<float(float, float, float)>;

struct Function {
  const char* name;
  Batch batch;
  Single single;
};

NoiseSettings cellularSettings(int metric, float wF2, float wF4) {
  NoiseSettings s;
  s.noiseFunction = NoiseLib::Worley;
  s.worleyDistance = metric;
  s.wF2 = wF2;
  s.wF4 = wF4;
  return s;
}

// The functions on the permutation lattice, whose lane kernels share the corner gradients.
std::vector<Function> latticeFunctions() {
  return {
      {"gradient 3D", NoiseLib::gradientNoise3DBatch, NoiseLib::gradientNoise3D},
      {"simplex 3D", NoiseLib::simplexNoise3DBatch, NoiseLib::simplexNoise3D},
  };
}

std::vector<Function> functions() {
  std::vector<Function> out = latticeFunctions();
  // Every metric (and a value outside the list) and every order of distances.
  NoiseSettings threeDistances = cellularSettings(NoiseLib::Square, 0.5f, 0.00005f);
  threeDistances.wF3 = -0.3f;
  const NoiseSettings cellular[] = {cellularSettings(NoiseLib::Linear, 0.0f, 0.0f),
                                    cellularSettings(NoiseLib::Manhattan, -0.5f, 0.0f),
                                    cellularSettings(NoiseLib::Minkovsky05, 0.0f, 0.25f),
                                    cellularSettings(NoiseLib::Chebychev, 0.5f, 0.0f),
                                    cellularSettings(NoiseLib::Minkovsky4, 0.0f, -0.125f),
                                    cellularSettings(9, 0.7f, 0.0f),
                                    threeDistances};
  for (const NoiseSettings& s : cellular) {
    out.push_back(
        {"cellular",
         [s](const float* x, const float* y, const float* z, float* o, int n) {
           NoiseLib::cellularNoiseBatch(x, y, z, s, o, n);
         },
         [s](float x, float y, float z) { return NoiseLib::cellularNoise(Point3(x, y, z), s); }});
  }
  return out;
}

// Every path in turn; the one in use before is restored afterwards.
class BatchPaths : public ::testing::Test {
 protected:
  void TearDown() override { NoiseLib::useBatchPath(initial_); }

  // Runs check under every path this processor has; fails if a path the build should have on
  // this processor is missing.
  void forEachPath(const std::function<void(BatchPath)>& check) {
    int ran = 0;
    for (BatchPath path : kPaths) {
      if (!NoiseLib::useBatchPath(path)) continue;
      ASSERT_EQ(NoiseLib::activeBatchPath(), path);
      SCOPED_TRACE(nameOf(path));
      check(path);
      ++ran;
    }
    EXPECT_GE(ran, 1);
  }

 private:
  BatchPath initial_ = NoiseLib::activeBatchPath();
};

// A sentinel that no noise function returns, to see what the batch did not write.
constexpr float kUntouched = -12345.0f;

void expectSameBits(const Function& f, const batchtest::Points& p, int first, int n) {
  std::vector<float> out(static_cast<std::size_t>(n) + 1, kUntouched);
  f.batch(p.x.data() + first, p.y.data() + first, p.z.data() + first, out.data(), n);
  for (int i = 0; i < n; ++i) {
    const int k = first + i;
    ASSERT_EQ(bits(out[i]), bits(f.single(p.x[k], p.y[k], p.z[k])))
        << f.name << " at (" << p.x[k] << ", " << p.y[k] << ", " << p.z[k] << "), lane " << i
        << " of " << n;
  }
  EXPECT_EQ(out[n], kUntouched) << f.name << " wrote past " << n;
}

TEST_F(BatchPaths, WidestPathIsChosenAtLoad) {
  const BatchPath widest = NoiseLib::batchPathAvailable(BatchPath::Avx2)   ? BatchPath::Avx2
                           : NoiseLib::batchPathAvailable(BatchPath::Sse2) ? BatchPath::Sse2
                                                                           : BatchPath::Scalar;
  EXPECT_EQ(NoiseLib::activeBatchPath(), widest);
  EXPECT_TRUE(NoiseLib::batchPathAvailable(BatchPath::Scalar));
#if defined(__x86_64__)
  EXPECT_TRUE(NoiseLib::batchPathAvailable(BatchPath::Sse2));
  EXPECT_EQ(NoiseLib::batchPathAvailable(BatchPath::Avx2), __builtin_cpu_supports("avx2") != 0);
#endif
  EXPECT_FALSE(NoiseLib::useBatchPath(static_cast<BatchPath>(7)));
  EXPECT_EQ(NoiseLib::activeBatchPath(), widest);
}

// The whole table as one run: every lane of every block sees edge and random points.
TEST_F(BatchPaths, EqualThePerSampleFunctionsBitForBit) {
  const batchtest::Points p = batchtest::table(0x6a7c31u, 400);
  forEachPath([&](BatchPath) {
    for (const Function& f : functions()) expectSameBits(f, p, 0, p.size());
  });
}

// The lattice kernels, whose corner gradients every lane path selects in its own way, at fresh
// random points of every range, with every low hash nibble reached many times in every lane.
TEST_F(BatchPaths, LatticeKernelsEqualThePerSampleFunctionsAtManyRandomPoints) {
  const batchtest::Points p = batchtest::table(0x72616e64u, 17000);
  forEachPath([&](BatchPath) {
    for (const Function& f : latticeFunctions()) expectSameBits(f, p, 0, p.size());
  });
}

// Every run length up to two AVX2 blocks and a tail, from several starting points, so that
// every tail length sees every kind of point.
TEST_F(BatchPaths, EveryRunLengthEqualsThePerSampleFunctions) {
  const batchtest::Points p = batchtest::table(0x51d7u, 8);
  forEachPath([&](BatchPath) {
    for (const Function& f : functions()) {
      for (int n = 0; n <= 17; ++n) {
        for (int first = 0; first + n <= p.size(); first += 37) expectSameBits(f, p, first, n);
      }
    }
  });
}

TEST_F(BatchPaths, NegativeLengthsWriteNothing) {
  const float c[1] = {0.4f};
  forEachPath([&](BatchPath) {
    for (const Function& f : functions()) {
      float out[1] = {kUntouched};
      f.batch(c, c, c, out, -3);
      EXPECT_EQ(out[0], kUntouched) << f.name;
    }
  });
}

}  // namespace
