#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "host/render/SampleAverage.h"

namespace {

using zelkan::host::Rgba;
using zelkan::host::SampleAverage;

uint32_t bitsOf(float v) { return std::bit_cast<uint32_t>(v); }

// Every channel value the table crosses: signed zeros, subnormals, the float limits, infinities
// and NaNs of both signs, quiet and signalling, with payloads.
std::vector<float> channelValues() {
  using limits = std::numeric_limits<float>;
  return {0.0f,
          -0.0f,
          limits::denorm_min(),
          -limits::denorm_min(),
          limits::min(),
          0.1f,
          1.0f / 3.0f,
          0.5f,
          1.0f,
          1.5f,
          -2.0f,
          limits::max(),
          -limits::max(),
          limits::infinity(),
          -limits::infinity(),
          limits::quiet_NaN(),
          -limits::quiet_NaN(),
          std::bit_cast<float>(0x7fc12345u),
          std::bit_cast<float>(0x7f800001u),
          std::bit_cast<float>(0xffa00000u)};
}

// One sample passed straight through is, bit for bit, what the sums in double make of it, for
// every colour at every alpha (at or below 0, inside 0..1, above 1, infinite, NaN).
TEST(SampleAverage, OneSamplePassedThroughIsTheAverageOfIt) {
  const std::vector<float> values = channelValues();
  for (float alpha : values) {
    for (float colour : values) {
      for (const Rgba sample :
           {Rgba{colour, 0.25f, -colour, alpha}, Rgba{0.75f, colour, 2.0f, alpha}}) {
        SampleAverage average;
        average.add(sample);
        const Rgba summed = average.pixel(), passed = SampleAverage::ofOne(sample);
        ASSERT_EQ(bitsOf(passed.r), bitsOf(summed.r)) << colour << " at alpha " << alpha;
        ASSERT_EQ(bitsOf(passed.g), bitsOf(summed.g)) << colour << " at alpha " << alpha;
        ASSERT_EQ(bitsOf(passed.b), bitsOf(summed.b)) << colour << " at alpha " << alpha;
        ASSERT_EQ(bitsOf(passed.a), bitsOf(summed.a)) << colour << " at alpha " << alpha;
      }
    }
  }
}

// The pass-through changes nothing but the quiet bit of a signalling NaN.
TEST(SampleAverage, OneSamplePassesUnchangedButForSignallingNaNs) {
  for (float v : channelValues()) {
    const uint32_t bits = bitsOf(v);
    const bool signalling = (bits & 0x7f800000u) == 0x7f800000u && (bits & 0x007fffffu) != 0 &&
                            (bits & 0x00400000u) == 0;
    const Rgba passed = SampleAverage::ofOne({v, v, v, v});
    EXPECT_EQ(bitsOf(passed.r), signalling ? bits | 0x00400000u : bits) << v;
    EXPECT_EQ(bitsOf(passed.a), signalling ? bits | 0x00400000u : bits) << v;
  }
}

}  // namespace
