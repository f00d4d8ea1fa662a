#include <gtest/gtest.h>

#include <string>

#include "host/core/PrintableText.h"

namespace {

using zelkan::host::characterNumber;
using zelkan::host::printableText;
using zelkan::host::quotedText;

struct TextCase {
  const char* name;
  std::string text;
  std::string printable;  // as a message shows it
  std::string quoted;     // as a JSON path shows a key
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class PrintableTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(PrintableTextTest, EscapesControlsAndInvalidUtf8) {
  EXPECT_EQ(printableText(GetParam().text), GetParam().printable);
  EXPECT_EQ(quotedText(GetParam().text), GetParam().quoted);
}

TEST_P(PrintableTextTest, ShowingTheShownTextAgainChangesNothing) {
  const std::string shown = printableText(GetParam().text);
  EXPECT_EQ(printableText(shown), shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PrintableTextTest,
    testing::Values(
        TextCase{"Plain", "bricks.png", "bricks.png", "\"bricks.png\""},
        TextCase{"QuotesAndBackslashes", "a \"b\" \\c", "a \"b\" \\c", R"("a \"b\" \\c")"},
        // A terminal title sequence: ESC ] 0 ; title BEL.
        TextCase{"TitleSequence", "\x1b]0;title\x07", "\\u001b]0;title\\u0007",
                 "\"\\u001b]0;title\\u0007\""},
        TextCase{"ShortForms", "\b\f\n\r\t", "\\b\\f\\n\\r\\t", "\"\\b\\f\\n\\r\\t\""},
        TextCase{"NulAndDelete", std::string("a\0b\x7f", 4), "a\\u0000b\\u007f",
                 "\"a\\u0000b\\u007f\""},
        // U+009B, the one-character control sequence introducer, and U+0085.
        TextCase{"C1Controls", "\xc2\x9b[\xc2\x85", "\\u009b[\\u0085", "\"\\u009b[\\u0085\""},
        // U+00A0, U+00E9, U+20AC and U+1F9F1 are printable.
        TextCase{"ValidMultibyte", "\xc2\xa0\xc3\xa9\xe2\x82\xac\xf0\x9f\xa7\xb1",
                 "\xc2\xa0\xc3\xa9\xe2\x82\xac\xf0\x9f\xa7\xb1",
                 "\"\xc2\xa0\xc3\xa9\xe2\x82\xac\xf0\x9f\xa7\xb1\""},
        TextCase{"StrayBytes", "\xff-\x80", "\\xff-\\x80", "\"\\xff-\\x80\""},
        // Overlong "/" (C0 AF), a surrogate (ED A0 80), past U+10FFFF (F4 90 80 80).
        TextCase{"InvalidSequences", "\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80",
                 "\\xc0\\xaf\\xed\\xa0\\x80\\xf4\\x90\\x80\\x80",
                 "\"\\xc0\\xaf\\xed\\xa0\\x80\\xf4\\x90\\x80\\x80\""},
        // A sequence cut short by the end of the text, or by a byte that continues nothing.
        TextCase{"CutSequences", "\xe2\x82-\xe2", "\\xe2\\x82-\\xe2", "\"\\xe2\\x82-\\xe2\""},
        TextCase{"Empty", "", "", "\"\""}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST(CharacterNumber, CountsUtf8CharactersFromOne) {
  EXPECT_EQ(characterNumber("abc", 0), 1u);
  EXPECT_EQ(characterNumber("abc", 2), 3u);
  // U+00E9 takes two bytes and U+20AC three: byte 3 is the "-" after the first, byte 5 the
  // second byte of the euro sign.
  const std::string text = "a\xc3\xa9-\xe2\x82\xac";
  EXPECT_EQ(characterNumber(text, 3), 3u);
  EXPECT_EQ(characterNumber(text, 5), 4u);
}

}  // namespace
