/*
 * Checks the splitting of text at a set of delimiter characters, both as copied strings and as
 * views into the text. One table serves both forms: splitTokens must return the listed tokens, and
 * tokenViews must return the same runs, lying inside the original string.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "maps/tile/pattern/BondPattern.h"

namespace {

using tilemap::splitTokens;

struct SplitCase {
  std::string text;
  std::string delimiters;
  std::vector<std::string> tokens;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class SplitTokensTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTokensTest, GivesTheMaximalRunsWithoutDelimiters) {
  EXPECT_EQ(splitTokens(GetParam().text, GetParam().delimiters), GetParam().tokens);
}

TEST_P(SplitTokensTest, ViewsAreTheSameRunsWhereTheyStandInTheText) {
  // Held by reference because the views point into this very string; measured against a copy, the
  // address checks below would be meaningless.
  const std::string& text = GetParam().text;
  const std::vector<std::string_view> views = tilemap::tokenViews(text, GetParam().delimiters);
  ASSERT_EQ(views.size(), GetParam().tokens.size());
  for (size_t i = 0; i < views.size(); ++i) {
    EXPECT_EQ(views[i], GetParam().tokens[i]);
    ASSERT_GE(views[i].data(), text.data());
    EXPECT_LE(views[i].data() + views[i].size(), text.data() + text.size());
  }
}

// Each character of delimiters cuts by itself, so "a;b,c" with ";," gives three tokens. Blanks are
// kept, and without delimiters the whole text is one token.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTokensTest,
    testing::Values(SplitCase{"0,1,1/.5,.5,1", "/", {"0,1,1", ".5,.5,1"}},
                    SplitCase{"0,1,1", ",", {"0", "1", "1"}},
                    SplitCase{"0,,1,,1", ",", {"0", "1", "1"}},
                    SplitCase{"//a//b//", "/", {"a", "b"}}, SplitCase{"", "/", {}},
                    SplitCase{"////", "/", {}}, SplitCase{" 0 , 1 ", ",", {" 0 ", " 1 "}},
                    SplitCase{"0 1 1", ",", {"0 1 1"}}, SplitCase{"   ", "/", {"   "}},
                    SplitCase{"a;b,c", ";,", {"a", "b", "c"}}, SplitCase{"abc", "", {"abc"}}));

TEST(SplitTokens, KeepsBytesThatAreNoDelimiterIncludingNul) {
  // The length 6 is passed explicitly, since a string built from the bare literal would end at the
  // NUL after "a".
  const std::string text("a\0b/\xff\x80", 6);
  const std::vector<std::string> expected{std::string("a\0b", 3), std::string("\xff\x80", 2)};
  EXPECT_EQ(splitTokens(text, "/"), expected);
}

}  // namespace
