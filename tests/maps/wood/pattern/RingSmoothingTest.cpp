#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "maps/wood/pattern/RingSmoothing.h"
#include "noise/NoiseLib.h"

namespace {

// The ring loop's inline curve and ramp must answer the noise library's bits: the wood's
// samples are compared bit for bit across builds, and a copy that drifted from the library
// would change them without either build disagreeing.
TEST(RingSmoothing, AnswersTheLibrarysBitsAcrossAndBeyondTheRamp) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float ranges[][2] = {{0.0f, 1.0f}, {0.1f, 0.9f}, {0.3f, 0.3000001f},
                             {0.5f, 0.5f}, {0.8f, 0.2f}, {-1.0f, 2.0f}};
  const float extras[] = {nan, inf, -inf, -0.0f, 1.0e-30f, 1.0f - 1.0e-7f};
  for (const auto& range : ranges) {
    const float lo = range[0];
    const float hi = range[1];
    for (int i = -300; i <= 1300; ++i) {
      const float x = static_cast<float>(i) * 0.001f;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(woodmap::ringSmoothRamp(x, lo, hi - lo)),
                std::bit_cast<std::uint32_t>(NoiseLib::smoothRamp(x, lo, hi)))
          << x << " in " << lo << ".." << hi;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(woodmap::ringSmoothCurve(x)),
                std::bit_cast<std::uint32_t>(NoiseLib::smoothCurve(x)))
          << x;
    }
    for (const float x : extras) {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(woodmap::ringSmoothRamp(x, lo, hi - lo)),
                std::bit_cast<std::uint32_t>(NoiseLib::smoothRamp(x, lo, hi)))
          << x << " in " << lo << ".." << hi;
    }
  }
}

}  // namespace
