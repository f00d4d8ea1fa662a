/*
 * Checks the parsing of a bake's size text against the limits of each output format. Accepted
 * sizes reach the exact limits and the refused table starts one pixel past them, so a bound that
 * moves either way fails a test.
 */
#include <gtest/gtest.h>

#include "host/cli/BakeSize.h"
#include "host/core/InputError.h"

// A bake's size is bounded by what its format holds and by the widest band it keeps, not by
// what a picture held whole may take.
namespace {

using zelkan::host::ImageSize;
using zelkan::host::OutputFormat;
using zelkan::host::parseBakeSize;

TEST(BakeSize, TakesSizesBeyondAPictureHeldWhole) {
  // A single number stands for both sides, so "16384" gives 16384 x 16384.
  EXPECT_EQ(parseBakeSize("16384", OutputFormat::Exr), (ImageSize{16384, 16384}));
  EXPECT_EQ(parseBakeSize("32768", OutputFormat::Png), (ImageSize{32768, 32768}));
  EXPECT_EQ(parseBakeSize("2097152x1073741823", OutputFormat::Exr),
            (ImageSize{2097152, 1073741823}));
  EXPECT_EQ(parseBakeSize("1x2147483647", OutputFormat::Png), (ImageSize{1, 2147483647}));
}

// The expected text is only a fragment of the message, so the wording around it may change freely.
struct BadBakeSize {
  const char* text;
  OutputFormat format;
  const char* expected;
};

class BakeSizeRefusal : public testing::TestWithParam<BadBakeSize> {};

TEST_P(BakeSizeRefusal, NamesTheLimit) {
  try {
    parseBakeSize(GetParam().text, GetParam().format);
    // Reached only when the parse returned, which means a bad size was accepted.
    FAIL() << GetParam().text;
  } catch (const zelkan::host::InputError& e) {
    EXPECT_EQ(e.place(), "--size");
    EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
  }
}

// The last case has twenty digits, more than 64 bits can hold, and must be refused as no size
// instead of wrapping into a plausible one.
INSTANTIATE_TEST_SUITE_P(Cases, BakeSizeRefusal,
                         testing::Values(BadBakeSize{"1x1073741824", OutputFormat::Exr,
                                                     "EXR holds at most 1073741823 pixels a side"},
                                         BadBakeSize{"1x2147483648", OutputFormat::Png,
                                                     "PNG holds at most 2147483647 pixels a side"},
                                         BadBakeSize{"2097153x1", OutputFormat::Png,
                                                     "a bake is at most 2097152 pixels wide"},
                                         BadBakeSize{"0", OutputFormat::Exr, "at least 1"},
                                         BadBakeSize{"99999999999999999999", OutputFormat::Png,
                                                     "not a size"}));

}  // namespace
