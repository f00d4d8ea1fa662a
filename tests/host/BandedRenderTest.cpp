#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "CoordinateShader.h"
#include "host/core/StopRequest.h"
#include "host/render/BandedRender.h"

namespace {

using zelkan::host::Image;
using zelkan::host::PixelRect;
using zelkan::host::TileRenderOptions;

// The bands of rect as they were handed over, in that order.
std::vector<Image> bandsOf(const PixelRect& rect, int bandRows, int threads) {
  std::vector<Image> bands;
  zelkan::host::renderBands(rect, bandRows, 1, coordinateShaders(),
                            TileRenderOptions{.threads = threads},
                            [&](const std::vector<Image>& band) { bands.push_back(band[0]); });
  return bands;
}

struct BandCase {
  PixelRect rect;
  int bandRows;
  int threads;
};

class BandedRender : public testing::TestWithParam<BandCase> {};

// Stacked in the order they came, the bands are the region rendered whole, pixel for pixel, and
// each but the last has the rows asked for.
TEST_P(BandedRender, BandsInOrderAreTheWholeRegionBitForBit) {
  const BandCase& c = GetParam();
  const TileRenderOptions options{.threads = 1, .region = c.rect};
  const Image whole = zelkan::host::renderImage(200, 300, coordinateShaders(), options);
  const std::vector<Image> bands = bandsOf(c.rect, c.bandRows, c.threads);
  ASSERT_EQ(int(bands.size()), (c.rect.height + c.bandRows - 1) / c.bandRows);
  int row = 0;
  for (const Image& band : bands) {
    ASSERT_EQ(band.width(), c.rect.width);
    ASSERT_EQ(band.height(), std::min(c.bandRows, c.rect.height - row));
    for (int y = 0; y < band.height(); ++y) {
      for (int x = 0; x < band.width(); ++x) {
        ASSERT_EQ(band.at(x, y), whole.at(x, row + y)) << x << ", " << row + y;
      }
    }
    row += band.height();
  }
  EXPECT_EQ(row, c.rect.height);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BandedRender,
    testing::Values(BandCase{{0, 0, 200, 300}, 32, 1}, BandCase{{0, 0, 200, 300}, 64, 8},
                    BandCase{{0, 0, 200, 300}, 300, 3}, BandCase{{13, 21, 70, 97}, 32, 8},
                    BandCase{{199, 0, 1, 300}, 96, 2}, BandCase{{0, 299, 200, 1}, 32, 4}));

// Two bands in flight at once, each spread over the threads, while the one before is written:
// the bands are the picture rendered on one thread.
TEST(BandedRenderThreads, BandsOnEightThreadsAreThePictureOnOne) {
  const PixelRect rect{0, 0, 96, 320};
  const Image whole =
      zelkan::host::renderImage(96, 320, coordinateShaders(), TileRenderOptions{.threads = 1});
  int row = 0;
  zelkan::host::renderBands(rect, 32, 1, coordinateShaders(), TileRenderOptions{.threads = 8},
                            [&](const std::vector<Image>& layers) {
                              const Image& band = layers[0];
                              for (int y = 0; y < band.height(); ++y) {
                                for (int x = 0; x < band.width(); ++x) {
                                  ASSERT_EQ(band.at(x, y), whole.at(x, row + y));
                                }
                              }
                              row += band.height();
                            });
  EXPECT_EQ(row, 320);
}

TEST(BandedRenderFailure, AFailedWriteEndsTheBandsThere) {
  int written = 0;
  const auto failSecond = [&](const std::vector<Image>&) {
    if (++written == 2) throw std::runtime_error("disk full");
  };
  EXPECT_THROW(zelkan::host::renderBands({0, 0, 64, 640}, 32, 1, coordinateShaders(),
                                         TileRenderOptions{.threads = 4}, failSecond),
               std::runtime_error);
  EXPECT_EQ(written, 2);
}

TEST(BandedRenderFailure, AStopRequestEndsTheBandsWithInterrupted) {
  int written = 0;
  zelkan::host::requestStop();
  EXPECT_THROW(zelkan::host::renderBands({0, 0, 64, 640}, 32, 1, coordinateShaders(),
                                         TileRenderOptions{.threads = 4},
                                         [&](const std::vector<Image>&) { ++written; }),
               zelkan::host::Interrupted);
  zelkan::host::clearStopRequest();
  EXPECT_EQ(written, 0);
}

// Bands are whole rows of tiles holding no more than kBandBytes, or one row of tiles when a row
// of tiles is more than that.
TEST(BandRows, AreWholeTileRowsWithinTheBudget) {
  for (const int width : {1, 100, 4096, 32768, 2097152}) {
    const int rows = zelkan::host::bandRowsFor(width);
    EXPECT_EQ(rows % zelkan::host::kTileSide, 0) << width;
    EXPECT_GE(rows, zelkan::host::kTileSide) << width;
    const long long bytes = (long long)rows * width * (long long)sizeof(zelkan::host::Rgba);
    if (rows > zelkan::host::kTileSide) {
      EXPECT_LE(bytes, zelkan::host::kBandBytes) << width;
    }
  }
  EXPECT_EQ(zelkan::host::bandRowsFor(4096), 1024);
  // A band may be wider than a picture held whole.
  EXPECT_NO_THROW(Image(2 * zelkan::host::kMaxImageSide, 128, Image::Unset()));
}

}  // namespace
