#include <gtest/gtest.h>

#include <cmath>

#include "host/core/StopRequest.h"
#include "host/render/TileRenderer.h"

namespace {

using zelkan::host::Image;
using zelkan::host::PixelShader;
using zelkan::host::Rgba;

// A pixel's colour from its own coordinates, through enough float arithmetic that a pixel
// computed twice or written to the wrong place shows.
class CoordinateShader : public PixelShader {
 public:
  Rgba shade(int x, int y) override {
    const float fx = float(x), fy = float(y);
    return {fx, fy, std::sin(fx * 0.37f) * std::cos(fy * 0.11f), fx * 1000.0f + fy};
  }
};

Image renderCoordinates(int width, int height, int threads) {
  zelkan::host::TileRenderOptions options;
  options.threads = threads;
  return zelkan::host::renderImage(
      width, height, [] { return std::make_unique<CoordinateShader>(); }, options);
}

TEST(TileRenderer, EveryPixelIsShadedOnceAtItsOwnPlace) {
  // 70 x 45 leaves partial tiles on the right and at the bottom.
  const Image image = renderCoordinates(70, 45, 3);
  for (int y = 0; y < 45; ++y) {
    for (int x = 0; x < 70; ++x) {
      ASSERT_EQ(image.at(x, y).r, float(x));
      ASSERT_EQ(image.at(x, y).g, float(y));
    }
  }
}

TEST(TileRenderer, OneAndEightThreadsGiveTheSameBits) {
  EXPECT_EQ(renderCoordinates(129, 67, 1).pixels(), renderCoordinates(129, 67, 8).pixels());
}

TEST(TileRenderer, AStopRequestEndsTheRenderWithInterrupted) {
  zelkan::host::requestStop();
  EXPECT_THROW(renderCoordinates(64, 64, 2), zelkan::host::Interrupted);
  zelkan::host::clearStopRequest();
  EXPECT_NO_THROW(renderCoordinates(64, 64, 2));
}

}  // namespace
