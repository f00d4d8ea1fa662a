#pragma once

#include <cstddef>
#include <string_view>

namespace tilemap {

// The value of one pattern field, read as a formatted stream extraction of a double reads it:
// whitespace skipped, then the longest prefix forming a decimal number (sign, digits, an
// optional fraction, ".5" allowed, an optional exponent); the rest of the field is ignored.
// A field with no such prefix reads 0. Values beyond the float range become infinities of
// their sign, values below it zeros.
float readPatternNumber(std::string_view field);

// Where the number readPatternNumber reads ends in field (after the whitespace before it); 0
// when the field holds no number.
std::size_t patternNumberEnd(std::string_view field);

}  // namespace tilemap
