/*
 * Builds small pictures whose channels are equal, constant or varied, and checks the sampler's
 * byte count and its averages against sums taken directly from the texels. Both tests run over the
 * same four kinds, so a channel dropped from the table must still come back correctly in the
 * sample.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "host/bitmap/BitmapSampler.h"

// The summed-area table keeps only the channels that vary, and its averages are those of the
// texels themselves whatever it keeps.
namespace {

using zelkan::host::BitmapFiltering;
using zelkan::host::BitmapSampler;
using zelkan::host::Image;
using zelkan::host::Rgba;

// Powers of two, so that texel positions are exact in texture units.
constexpr int kWidth = 16, kHeight = 8;

struct PictureKind {
  const char* name;
  bool grey, opaque;
  int summedChannels;
};

Image pictureOf(const PictureKind& kind) {
  Image image(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Runs from 0 to 1 in sixteenths: at x = 1, y = 1 it is 20 % 17 = 3, giving 0.1875.
      const float v = float((x * 7 + y * 13) % 17) / 16.0f;
      const float alpha = kind.opaque ? 1.0f : float((x + y) % 5) / 4.0f;
      image.at(x, y) = kind.grey ? Rgba{v, v, v, alpha} : Rgba{v, 1.0f - v, v * v, alpha};
    }
  }
  return image;
}

class SummedTable : public testing::TestWithParam<PictureKind> {};

TEST_P(SummedTable, HoldsOnlyTheChannelsThatVary) {
  const BitmapSampler sampler(pictureOf(GetParam()));
  const uint64_t pixels = uint64_t(kWidth) * kHeight * sizeof(Rgba);
  // Each summed channel has one row and one column more than the picture: 17 x 9 doubles, 1224
  // bytes.
  const uint64_t sums = uint64_t(kWidth + 1) * (kHeight + 1) * sizeof(double);
  EXPECT_EQ(sampler.bytes(), pixels + sums * uint64_t(GetParam().summedChannels));
}

TEST_P(SummedTable, AveragesEveryRectangleAsTheTexelsDo) {
  const Image picture = pictureOf(GetParam());
  const BitmapSampler sampler(picture);
  // A footprint of 3 x 2 texels whose edges lie on texel edges covers exactly those texels.
  for (int y0 = 0; y0 + 2 <= kHeight; ++y0) {
    for (int x0 = 0; x0 + 3 <= kWidth; ++x0) {
      const float u = (float(x0) + 1.5f) / kWidth;
      // v grows upward while rows count downward, so the centre is flipped: y0 = 0 covers rows 0
      // and 1 and gives 1 - 1/8 = 0.875.
      const float v = 1.0f - (float(y0) + 1.0f) / kHeight;
      const Rgba got =
          sampler.sample(u, v, 3.0f / kWidth, 2.0f / kHeight, BitmapFiltering::SummedArea);
      // Summed in double, to keep float rounding out of the reference.
      double expected[4] = {0, 0, 0, 0};
      for (int y = y0; y < y0 + 2; ++y) {
        for (int x = x0; x < x0 + 3; ++x) {
          const Rgba& p = picture.at(x, y);
          expected[0] += p.r;
          expected[1] += p.g;
          expected[2] += p.b;
          expected[3] += p.a;
        }
      }
      const float channels[4] = {got.r, got.g, got.b, got.a};
      for (int c = 0; c < 4; ++c) {
        // Six is the footprint's texel count, 3 x 2.
        EXPECT_NEAR(channels[c], expected[c] / 6.0, 1e-6) << x0 << ", " << y0 << " channel " << c;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SummedTable,
                         testing::Values(PictureKind{"GreyOpaque", true, true, 1},
                                         PictureKind{"GreyWithAlpha", true, false, 2},
                                         PictureKind{"ColourOpaque", false, true, 3},
                                         PictureKind{"ColourWithAlpha", false, false, 4}),
                         [](const testing::TestParamInfo<PictureKind>& info) {
                           return info.param.name;
                         });

}  // namespace
