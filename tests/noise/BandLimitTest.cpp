#include <gtest/gtest.h>

#include <functional>

#include "noise/NoiseLib.h"
#include "tests/noise/NoiseBits.h"

namespace {

using noisetest::bits;

struct BandLimited {
  const char* name;
  std::function<float(float)> filtered;  // at a fixed point, by width
  std::function<float()> plain;
};

const float x = 0.3f, y = -1.6f, z = 2.45f, w = 0.8f;

const BandLimited kForms[] = {
    {"gradient 2D", [](float d) { return NoiseLib::gradientNoise2DFiltered(x, y, d); },
     [] { return NoiseLib::gradientNoise2D(x, y); }},
    {"gradient 3D", [](float d) { return NoiseLib::gradientNoise3DFiltered(x, y, z, d); },
     [] { return NoiseLib::gradientNoise3D(x, y, z); }},
    {"gradient 4D", [](float d) { return NoiseLib::gradientNoise4DFiltered(x, y, z, w, d); },
     [] { return NoiseLib::gradientNoise4D(x, y, z, w); }},
    {"simplex 2D", [](float d) { return NoiseLib::simplexNoise2DFiltered(x, y, d); },
     [] { return NoiseLib::simplexNoise2D(x, y); }},
    {"simplex 3D", [](float d) { return NoiseLib::simplexNoise3DFiltered(x, y, z, d); },
     [] { return NoiseLib::simplexNoise3D(x, y, z); }},
    {"simplex 4D", [](float d) { return NoiseLib::simplexNoise4DFiltered(x, y, z, w, d); },
     [] { return NoiseLib::simplexNoise4D(x, y, z, w); }},
};

// The fade weight is smoothRamp(width * 5/6, 1.2, 2.2): 0 up to width 1.44, 0.5 at width 2.04
// (ramp midpoint 1.7), 1 from 2.64 on.
TEST(BandLimited, FadesWithTheFilterWidth) {
  for (const BandLimited& form : kForms) {
    const float n = form.plain();
    ASSERT_GT(std::fabs(n), 0.01f) << form.name;  // a point where the fade is visible
    EXPECT_EQ(bits(form.filtered(0.0f)), bits(n)) << form.name;
    EXPECT_EQ(bits(form.filtered(1.0f)), bits(n)) << form.name;
    EXPECT_EQ(bits(form.filtered(1.44f)), bits(n)) << form.name;
    EXPECT_NEAR(form.filtered(2.04f), 0.5f * n, 1e-6f) << form.name;
    EXPECT_EQ(form.filtered(2.64f), 0.0f) << form.name;
    EXPECT_EQ(form.filtered(3.0f), 0.0f) << form.name;
    EXPECT_EQ(form.filtered(1e30f), 0.0f) << form.name;
  }
}

// Just below the cut the weight is under 0.9999 and a small remnant is left.
TEST(BandLimited, KeepsARemnantJustBeforeTheCut) {
  for (const BandLimited& form : kForms) {
    const float n = form.plain();
    const float remnant = form.filtered(2.6f);  // ramp position 0.96667, weight 0.99674
    EXPECT_NEAR(remnant, n * (1.0f - 0.99674f), 2e-5f) << form.name;
    EXPECT_NE(remnant, 0.0f) << form.name;
  }
}

}  // namespace
