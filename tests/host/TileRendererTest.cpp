/*
 * Renders pictures whose red and green hold each pixel's own column and row, so a skipped or
 * misplaced pixel shows up as a wrong number. Thread count and region vary between renders, and
 * results are compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CoordinateShader.h"
#include "host/core/StopRequest.h"
#include "host/render/TileRenderer.h"

namespace {

using zelkan::host::Image;
using zelkan::host::Rgba;

// The default region stands for the whole picture.
Image renderCoordinates(int width, int height, int threads, zelkan::host::PixelRect region = {}) {
  zelkan::host::TileRenderOptions options;
  options.threads = threads;
  options.region = region;
  return zelkan::host::renderImage(width, height, coordinateShaders(), options);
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

// A region is that part of the whole picture, whatever tiles either is cut into.
TEST(TileRenderer, ARegionIsThatPartOfTheWholePicture) {
  const Image whole = renderCoordinates(129, 67, 3);
  // The third region ends exactly at the picture's corner (100 + 29 = 129, 60 + 7 = 67); the last
  // is a single column of full height.
  for (const zelkan::host::PixelRect region :
       {zelkan::host::PixelRect{0, 0, 129, 67}, {5, 7, 40, 33}, {100, 60, 29, 7}, {64, 0, 1, 67}}) {
    const Image part = renderCoordinates(129, 67, 5, region);
    ASSERT_EQ(part.width(), region.width);
    ASSERT_EQ(part.height(), region.height);
    for (int y = 0; y < region.height; ++y) {
      for (int x = 0; x < region.width; ++x) {
        ASSERT_EQ(part.at(x, y), whole.at(region.x + x, region.y + y)) << x << ", " << y;
      }
    }
  }
}

TEST(TileRenderer, AStopRequestEndsTheRenderWithInterrupted) {
  zelkan::host::requestStop();
  EXPECT_THROW(renderCoordinates(64, 64, 2), zelkan::host::Interrupted);
  // The request outlives the render it ended, so it must be cleared before another can finish.
  // EXPECT_THROW, unlike ASSERT_THROW, lets this line run even when the check fails.
  zelkan::host::clearStopRequest();
  EXPECT_NO_THROW(renderCoordinates(64, 64, 2));
}

}  // namespace
