#include <gtest/gtest.h>

#include <string>

#include "maps/gradient/GradientSettings.h"
#include "maps/gradient/pattern/GradientNormal.h"

namespace {

using namespace gradientmap;

struct FunctionCase {
  float f;
  int function;
  float ior;
  float expected;
};

std::string Name(const ::testing::TestParamInfo<FunctionCase>& info) {
  return "Case" + std::to_string(info.index);
}

class NormalFunction : public ::testing::TestWithParam<FunctionCase> {};

TEST_P(NormalFunction, TurnsTheFacingIntoAPosition) {
  const FunctionCase& c = GetParam();
  EXPECT_NEAR(normalPosition(c.f, c.function, c.ior), c.expected, 2e-6f);
}

// Fresnel expectations: 1 - (rs^2 + rp^2) / 2 with rs = (c - k cosT) / (c + k cosT),
// rp = (k c - cosT) / (k c + cosT), sinT = sqrt(1 - c^2) / k.
INSTANTIATE_TEST_SUITE_P(
    Functions, NormalFunction,
    ::testing::Values(FunctionCase{-0.5f, kPerpendicularParallel, 1.6f, 0.5f},
                      FunctionCase{0.3f, kPerpendicularParallel, 1.6f, 0.3f},
                      // Towards / Away with f = -(N.V): N.V = -1, 0, 1.
                      FunctionCase{1.0f, kTowardsAway, 1.6f, 1.0f},
                      FunctionCase{0.0f, kTowardsAway, 1.6f, 0.5f},
                      FunctionCase{-1.0f, kTowardsAway, 1.6f, 0.0f},
                      // Index 1 passes everything above grazing.
                      FunctionCase{1.0f, kFresnel, 1.0f, 1.0f},
                      FunctionCase{0.7f, kFresnel, 1.0f, 1.0f},
                      FunctionCase{-0.2f, kFresnel, 1.0f, 1.0f},
                      // Head-on at 1.6: 1 - ((1.6 - 1) / (1.6 + 1))^2.
                      FunctionCase{1.0f, kFresnel, 1.6f, 0.9467455621f},
                      FunctionCase{-1.0f, kFresnel, 1.6f, 0.9467455621f},
                      // A facing a rounding step above 1 is head-on, not a failure.
                      FunctionCase{1.0000001f, kFresnel, 1.6f, 0.9467455621f},
                      FunctionCase{0.5f, kFresnel, 1.5f, 0.9108132872f},
                      // Grazing above index 1: nothing passes.
                      FunctionCase{0.0f, kFresnel, 1.6f, 0.0f},
                      // Functions outside the list: Perpendicular / Parallel.
                      FunctionCase{-0.25f, 3, 1.6f, 0.25f}),
    Name);

}  // namespace
