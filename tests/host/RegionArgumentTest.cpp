/*
 * Checks how the texts for a rectangle, a band K/N and a stored part region become pixel
 * rectangles within a picture of known size. Good texts are compared with rectangles worked out by
 * hand. Bad option texts must throw an InputError that carries the option and the broken rule,
 * while a bad stored region gives an empty result instead.
 */
#include <gtest/gtest.h>

#include "host/cli/RegionArgument.h"
#include "host/core/InputError.h"
#include "host/image/PartRegionText.h"

namespace {

using zelkan::host::ImageSize;
using zelkan::host::PixelRect;

TEST(RegionArgument, ReadsARectangleInsideThePicture) {
  EXPECT_EQ(zelkan::host::parseRegion("0,0,100,90", {100, 90}), (PixelRect{0, 0, 100, 90}));
  // The last pixel: 99 + 1 and 89 + 1 just reach the picture's edges.
  EXPECT_EQ(zelkan::host::parseRegion("99,89,1,1", {100, 90}), (PixelRect{99, 89, 1, 1}));
  EXPECT_EQ(zelkan::host::parseRegion("10,20,30,40", {100, 90}), (PixelRect{10, 20, 30, 40}));
}

// Band k of n holds rows k * H / n to (k + 1) * H / n - 1: together the bands hold every row
// once, and no two differ by more than a row.
TEST(TileArgument, BandsHoldEveryRowOnceAndDifferByAtMostARow) {
  // The starts are 0, 10 / 3 = 3 and 20 / 3 = 6 in whole numbers, so the last band takes the 4
  // rows left.
  EXPECT_EQ(zelkan::host::parseTile("0/3", {100, 10}), (PixelRect{0, 0, 100, 3}));
  EXPECT_EQ(zelkan::host::parseTile("1/3", {100, 10}), (PixelRect{0, 3, 100, 3}));
  EXPECT_EQ(zelkan::host::parseTile("2/3", {100, 10}), (PixelRect{0, 6, 100, 4}));
  for (const int height : {1, 7, 90, 32768}) {
    for (const int bands : {1, 2, 3, 7, 64}) {
      // More bands than rows is refused, so such pairs have no bands to check.
      if (bands > height) continue;
      // next is the row where the coming band must start; a gap or an overlap makes the comparison
      // with band.y fail. smallest and largest start at opposite extremes so that the first band
      // sets both.
      int next = 0, smallest = height, largest = 0;
      for (int k = 0; k < bands; ++k) {
        const PixelRect band =
            zelkan::host::parseTile(std::to_string(k) + "/" + std::to_string(bands), {5, height});
        ASSERT_EQ(band.y, next) << k << "/" << bands << " of " << height;
        ASSERT_EQ(band.x, 0);
        ASSERT_EQ(band.width, 5);
        next += band.height;
        smallest = std::min(smallest, band.height);
        largest = std::max(largest, band.height);
      }
      EXPECT_EQ(next, height) << bands << " bands of " << height;
      EXPECT_LE(largest - smallest, 1) << bands << " bands of " << height;
    }
  }
}

struct BadPart {
  const char* option;
  const char* text;
  const char* expected;
};

class PartRefusal : public testing::TestWithParam<BadPart> {};

// Parsing must throw: getting past it reaches FAIL, and an exception of another type is not caught
// here, so it fails the test too. The expected text need only be a part of the message.
TEST_P(PartRefusal, NamesTheOptionAndTheRule) {
  const BadPart& c = GetParam();
  try {
    const ImageSize full{100, 90};
    if (std::string(c.option) == "--region") {
      zelkan::host::parseRegion(c.text, full);
    } else {
      zelkan::host::parseTile(c.text, full);
    }
    FAIL() << c.text;
  } catch (const zelkan::host::InputError& e) {
    EXPECT_EQ(e.place(), c.option);
    EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
  }
}

// The limits are passed by one where possible: 90 + 11 = 101 columns of 100, band 3 of 0 to 2, 91
// bands for 90 rows. The huge Y is the largest signed 64-bit number, so adding H to it in that
// type would overflow; it must still be refused as outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartRefusal,
    testing::Values(
        BadPart{"--region", "1,2,3", "'1,2,3' is not a region X,Y,W,H of four whole numbers"},
        BadPart{"--region", "1,2,3,4,5", "is not a region X,Y,W,H"},
        BadPart{"--region", "1.5,2,3,4", "is not a region X,Y,W,H"},
        BadPart{"--region", "1, 2,3,4", "is not a region X,Y,W,H"},
        BadPart{"--region", "-1,0,2,2", "starts outside the picture: X and Y must be at least 0"},
        BadPart{"--region", "0,0,0,5", "is empty: W and H must be at least 1"},
        BadPart{
            "--region", "90,0,11,5",
            "reaches outside the 100x90 picture: X + W may be at most 100 and Y + H at most 90"},
        BadPart{"--region", "0,9223372036854775807,1,1", "reaches outside the 100x90 picture"},
        BadPart{"--tile", "1of3", "'1of3' is not a band K/N of two whole numbers"},
        BadPart{"--tile", "0/0", "has no bands: N must be at least 1"},
        BadPart{"--tile", "3/3", "is not a band: K counts from 0 to N - 1 (2)"},
        BadPart{"--tile", "-1/3", "is not a band"},
        BadPart{"--tile", "0/91", "has more bands than the 100x90 picture has rows (90)"}));

TEST(PartRegionText, ReadsBackWhatItWritesAndRefusesTheRest) {
  const zelkan::host::PicturePart part{100, 90, {10, 20, 30, 40}, "f"};
  EXPECT_EQ(zelkan::host::partRegionText(part), "10,20,30,40 of 100x90");
  const auto read = zelkan::host::parsePartRegionText("10,20,30,40 of 100x90");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->rect, part.rect);
  EXPECT_EQ(read->fullWidth, 100);
  EXPECT_EQ(read->fullHeight, 90);
  // Besides broken syntax, the numbers must fit together: 10 + 91 passes the width of 100, a 0x0
  // picture has no pixels, and 3000000000 is too large for a 32-bit int.
  for (const char* bad :
       {"", "10,20,30,40", "10,20,30,40 of 100", "10,20,30 of 100x90", "10,20,91,40 of 100x90",
        "0,0,1,1 of 0x0", "-1,0,1,1 of 5x5", "0,0,1,1 of 3000000000x5"}) {
    EXPECT_FALSE(zelkan::host::parsePartRegionText(bad)) << bad;
  }
}

}  // namespace
