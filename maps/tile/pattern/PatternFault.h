#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What the pattern parser reads past without a word: the parse itself never fails, but a text
// it reads other than as written is worth telling its author about.
namespace tilemap {

struct PatternFault {
  std::size_t offset = 0;  // byte offset in the text where the fault begins
  std::string rule;        // what is wrong there and what the parse makes of it
};

// The first fault of text, in text order: a row of fewer than three fields (where the parse
// stops), a field that is no number or more than one (it reads as 0, or as its first number),
// or a text of separators and nothing else (no rows). None for a text that reads as written,
// the empty text included.
std::optional<PatternFault> firstPatternFault(std::string_view text);

}  // namespace tilemap
