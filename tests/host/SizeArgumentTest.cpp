/*
 * Checks how command-line text becomes an image size or an inclusive frame range. Accepted texts
 * are compared with whole result structs; refused ones must throw InputError. For sizes, a
 * parameterized suite also checks that the error names the option and states the broken rule.
 */
#include <gtest/gtest.h>

#include "host/cli/SizeArgument.h"
#include "host/core/InputError.h"

namespace {

using zelkan::host::ImageSize;

TEST(SizeArgument, ReadsWidthByHeightAndSquareSizes) {
  EXPECT_EQ(zelkan::host::parseImageSize("640x480", "--size", false), (ImageSize{640, 480}));
  EXPECT_EQ(zelkan::host::parseImageSize("256", "--size", true), (ImageSize{256, 256}));
  EXPECT_EQ(zelkan::host::parseImageSize("16384x1", "--size", false), (ImageSize{16384, 1}));
}

struct BadSize {
  const char* text;
  bool squareAllowed;
  const char* expected;
};

class BadSizeArgument : public testing::TestWithParam<BadSize> {};

TEST_P(BadSizeArgument, IsRefusedNamingTheOptionAndTheRule) {
  try {
    zelkan::host::parseImageSize(GetParam().text, "--size", GetParam().squareAllowed);
    // Reached only when the parser accepts the text, which would otherwise pass unnoticed since
    // nothing was thrown.
    FAIL() << GetParam().text;
  } catch (const zelkan::host::InputError& e) {
    EXPECT_EQ(e.place(), "--size");
    EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
  }
}

// Width 16384 is accepted beside height 1 above, so refusing 16384x16384 shows that width alone
// does not decide what is too large.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSizeArgument,
    testing::Values(BadSize{"", true, "not a size"}, BadSize{"256", false, "of the form WxH"},
                    BadSize{"12x", false, "not a size"}, BadSize{"x12", false, "not a size"},
                    BadSize{"1.5x2", false, "not a size"}, BadSize{"nanxnan", false, "not a size"},
                    BadSize{"0x10", false, "at least 1"}, BadSize{"-4x10", false, "at least 1"},
                    BadSize{"-4", true, "at least 1"}, BadSize{"100000x100000", false, "too large"},
                    BadSize{"16384x16384", false, "too large"},
                    BadSize{"99999999999999999999x2", false, "not a size"}));

TEST(FrameRange, ReadsInclusiveRanges) {
  EXPECT_EQ(zelkan::host::parseFrameRange("0..3", "--frames"), (zelkan::host::FrameRange{0, 3}));
  EXPECT_EQ(zelkan::host::parseFrameRange("-2..-2", "--frames"),
            (zelkan::host::FrameRange{-2, -2}));
}

// The last range spans just two frames, so its refusal comes from the size of its numbers, not
// from its length.
TEST(FrameRange, RefusesMalformedReversedAndHugeRanges) {
  for (const char* text :
       {"3", "1..", "..4", "a..b", "5..1", "0..100000", "1...3", "-2000000..-1999999"}) {
    EXPECT_THROW(zelkan::host::parseFrameRange(text, "--frames"), zelkan::host::InputError) << text;
  }
}

}  // namespace
