/*
 * Checks the conversion of one pattern field to a float: the longest decimal number at its start
 * counts, what follows is ignored, and a field without a number gives 0. The tables feed pairs of
 * text and value to a single parameterized test, grouped into plain numbers, trailing text, no
 * number and range limits. A separate test covers fields of up to a million characters and more,
 * where a length limit or a fixed buffer would change the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "maps/tile/pattern/PatternNumber.h"

namespace {

using tilemap::readPatternNumber;

constexpr float kInf = std::numeric_limits<float>::infinity();
// The largest finite float: "3.4028235e38" must still reach it, while "3.5e38" already becomes
// infinity.
constexpr float kMax = std::numeric_limits<float>::max();

struct NumberCase {
  std::string field;
  float value;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << c.field << '"'; }

class PatternNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(PatternNumberTest, ReadsTheLongestLeadingDecimalNumber) {
  const float value = readPatternNumber(GetParam().field);
  EXPECT_EQ(value, GetParam().value);
  // 0.0f == -0.0f holds, so the comparison above would accept a zero of the wrong sign; signbit
  // tells "-0" and "-1e-400" from a plain zero.
  EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value));
}

// Digits may be missing on one side of the point, as in ".5" and "5.", a plus sign is accepted,
// and leading spaces, tabs and newlines are skipped.
INSTANTIATE_TEST_SUITE_P(Plain, PatternNumberTest,
                         testing::Values(NumberCase{"0", 0.0f}, NumberCase{"1", 1.0f},
                                         NumberCase{".5", 0.5f}, NumberCase{"-.5", -0.5f},
                                         NumberCase{"+.25", 0.25f}, NumberCase{"5.", 5.0f},
                                         NumberCase{"1e-1", 0.1f}, NumberCase{"2.5E+2", 250.0f},
                                         NumberCase{"0.1", 0.1f}, NumberCase{" \t\n1.25", 1.25f},
                                         NumberCase{"-0", -0.0f}));

// Whatever follows the number is ignored, and so is a dangling exponent.
INSTANTIATE_TEST_SUITE_P(TrailingText, PatternNumberTest,
                         testing::Values(NumberCase{"1.5abc", 1.5f}, NumberCase{"3x", 3.0f},
                                         NumberCase{"0 1 1", 0.0f}, NumberCase{"1e", 1.0f},
                                         NumberCase{"1e+", 1.0f}, NumberCase{"2E-x", 2.0f},
                                         NumberCase{"1.5.3", 1.5f}, NumberCase{"0x10", 0.0f},
                                         NumberCase{"7 ", 7.0f}));

// A field that does not begin with a number reads 0; the stream grammar knows no nan or inf.
INSTANTIATE_TEST_SUITE_P(
    NoNumber, PatternNumberTest,
    testing::Values(NumberCase{"", 0.0f}, NumberCase{"   ", 0.0f}, NumberCase{"a", 0.0f},
                    NumberCase{"-", 0.0f}, NumberCase{"+", 0.0f}, NumberCase{".", 0.0f},
                    NumberCase{"-.", 0.0f}, NumberCase{"--1", 0.0f}, NumberCase{"e5", 0.0f},
                    NumberCase{"nan", 0.0f}, NumberCase{"NaN", 0.0f}, NumberCase{"inf", 0.0f},
                    NumberCase{"-infinity", 0.0f}, NumberCase{"\xff\x80", 0.0f}));

// Read as a double, stored as a float: beyond the float range an infinity of the sign, below
// it a zero of the sign.
INSTANTIATE_TEST_SUITE_P(Range, PatternNumberTest,
                         testing::Values(NumberCase{"1e308", kInf}, NumberCase{"-1e308", -kInf},
                                         NumberCase{"1e400", kInf}, NumberCase{"-1e400", -kInf},
                                         NumberCase{"1e99999999999999999999", kInf},
                                         NumberCase{"1e-400", 0.0f}, NumberCase{"-1e-400", -0.0f},
                                         NumberCase{"1e-99999999999999999999", 0.0f},
                                         NumberCase{"3.4028235e38", kMax},
                                         NumberCase{"-3.4028235e38", -kMax},
                                         NumberCase{"3.5e38", kInf}, NumberCase{"1e-50", 0.0f},
                                         NumberCase{"0e99999", 0.0f}));

TEST(PatternNumber, LongDigitRunsAreConvertedWhole) {
  // A million ones is about 1.1e999999, beyond even the double range, so the result is infinity.
  EXPECT_EQ(readPatternNumber(std::string(1000000, '1')), kInf);
  // The one digit that is not 0 stands 1000001 places after the point, far below the smallest
  // double, so the value underflows to 0.
  EXPECT_EQ(readPatternNumber("0." + std::string(1000000, '0') + "1"), 0.0f);
  // A reader that cut the field at some fixed length would see nothing but zeros here and return
  // 0.
  EXPECT_EQ(readPatternNumber(std::string(100000, '0') + "2.5"), 2.5f);
  EXPECT_EQ(readPatternNumber("0.5" + std::string(100000, '0')), 0.5f);
  // Leading white space is skipped however long it is; giving up early would read 0 instead of 4.
  EXPECT_EQ(readPatternNumber(std::string(1000000, ' ') + "4"), 4.0f);
}

}  // namespace
