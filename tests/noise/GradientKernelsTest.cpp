#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "noise/BatchLanes.h"
#include "noise/GradientLattice3.h"
#include "noise/NoiseLib.h"
#include "tests/noise/LiteralNoise.h"
#include "tests/noise/NoiseBits.h"
#include "tests/noise/batch/BatchPoints.h"

namespace {

using noisetest::bits;

struct Kernel {
  const char* name;
  std::function<float(float, float, float)> eval;
};

// Every kernel of 3D gradient noise this processor can run.
std::vector<Kernel> kernels() {
  std::vector<Kernel> out = {{"portable", NoiseLib::lattice3::gradientNoise3DPortable}};
#if ZELKAN_BATCH_X86
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2"))
    out.push_back({"AVX2", NoiseLib::lattice3::gradientNoise3DAvx2});
#endif
  return out;
}

bool inLattice(float c) { return std::fabs(c) < 2147483648.0f; }

// Fresh random points of every range, cell edges, huge and non-finite coordinates: inside the
// lattice each kernel gives the bits of the literal rules, outside it +0.
TEST(GradientKernels, EveryKernelGivesTheBitsOfTheLiteralRules) {
  const batchtest::Points pts = batchtest::table(0x6b65726eu, 40000);
  for (const Kernel& k : kernels()) {
    for (int i = 0; i < pts.size(); ++i) {
      const float x = pts.x[i], y = pts.y[i], z = pts.z[i];
      const float expected =
          inLattice(x) && inLattice(y) && inLattice(z) ? literal::gradient3(x, y, z) : 0.0f;
      ASSERT_EQ(bits(k.eval(x, y, z)), bits(expected))
          << k.name << " at " << x << ", " << y << ", " << z;
    }
  }
}

// The function callers see is one of the kernels, whichever was chosen at load.
TEST(GradientKernels, PublicFunctionMatchesEveryKernel) {
  const batchtest::Points pts = batchtest::table(0x64697370u, 5000);
  for (const Kernel& k : kernels()) {
    for (int i = 0; i < pts.size(); ++i) {
      ASSERT_EQ(bits(NoiseLib::gradientNoise3D(pts.x[i], pts.y[i], pts.z[i])),
                bits(k.eval(pts.x[i], pts.y[i], pts.z[i])))
          << k.name << " at " << pts.x[i] << ", " << pts.y[i] << ", " << pts.z[i];
    }
  }
}

}  // namespace
