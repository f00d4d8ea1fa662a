#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "maps/tile/pattern/PatternFault.h"

// The first place a pattern text is read other than as written, found where the parser itself
// says nothing.
namespace {

using tilemap::firstPatternFault;
using tilemap::PatternFault;

struct FaultCase {
  const char* name;
  std::string text;
  std::optional<std::size_t> offset;  // none: the text reads as written
  std::string rule;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class PatternFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(PatternFaultTest, NamesTheFirstFaultAndWhereItBegins) {
  const std::optional<PatternFault> fault = firstPatternFault(GetParam().text);
  ASSERT_EQ(fault.has_value(), GetParam().offset.has_value());
  if (!fault) return;
  EXPECT_EQ(fault->offset, *GetParam().offset);
  EXPECT_EQ(fault->rule, GetParam().rule);
}

const std::string kShortRow =
    ", fewer than the three (offset, height, width) a row needs: the pattern ends before it";

INSTANTIATE_TEST_SUITE_P(
    Texts, PatternFaultTest,
    testing::Values(
        // Texts that read as written: spaces, doubled and trailing separators change nothing.
        FaultCase{"Default", "0,1,1/.5,.5,1", std::nullopt, ""},
        FaultCase{"Spaced", " 0 , 1 , 1 / 0.5, 1, 1 /", std::nullopt, ""},
        FaultCase{"DoubledSeparators", "0,,1,,1//.5,.5,1", std::nullopt, ""},
        FaultCase{"SignsAndExponents", "-.5,+1e3,2E-1", std::nullopt, ""},
        FaultCase{"Empty", "", std::nullopt, ""},
        // Fields that are no number read as 0.
        FaultCase{"Letters", "0,1,abc", 4, "'abc' is no number and reads as 0"},
        FaultCase{"NotANumber", "0,1,1/.5,.5,nan", 12, "'nan' is no number and reads as 0"},
        FaultCase{"SpacesAroundLetters", "0,1, width ", 5, "'width' is no number and reads as 0"},
        FaultCase{"EmptyField", "0, ,1", 2, "an empty field reads as 0"},
        // Fields with more after their number read as the number.
        FaultCase{"Unit", "0,1,1.5cm", 4, "'1.5cm' is not one number; it reads as 1.5"},
        FaultCase{"ExponentWithoutDigits", "1e,1,1", 0, "'1e' is not one number; it reads as 1"},
        FaultCase{"TwoNumbers", "0,1,1 2", 4, "'1 2' is not one number; it reads as 1"},
        FaultCase{"LongField", "0,1,1" + std::string(30, 'x'), 4,
                  "'1xxxxxxxxxxxxxxxxxxxxxxx...' is not one number; it reads as 1"},
        // Rows cut short end the pattern; the first fault in the text is the one named.
        FaultCase{"SpacesForCommas", "0 1 1", 0, "row 1 has 1 field" + kShortRow},
        FaultCase{"ShortSecondRow", "0,1,1/0,1", 6, "row 2 has 2 fields" + kShortRow},
        FaultCase{"ShortRowBeforeABadField", "0,1/0,1,abc", 0, "row 1 has 2 fields" + kShortRow},
        FaultCase{"BlankRow", "0,1,1/ /0,1,1", 6, "row 2 has 1 field" + kShortRow},
        // Separators alone give no rows at all.
        FaultCase{"Slashes", "///", 0,
                  "holds no row, only separators: every point lies in the gap"},
        FaultCase{"Commas", ",,/,", 0,
                  "holds no row, only separators: every point lies in the gap"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

}  // namespace
