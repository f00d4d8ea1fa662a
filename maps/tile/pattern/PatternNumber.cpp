#include "maps/tile/pattern/PatternNumber.h"

#include <charconv>
#include <cstddef>
#include <limits>
#include <system_error>

#include "maps/tile/pattern/Narrow.h"

namespace tilemap {
namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal exponents are tracked up to this size; anything larger is out of every range.
constexpr long long kExponentCap = 100000;

// The number at the start of text, if there is one.
struct NumberPrefix {
  std::size_t length = 0;  // 0: no number
  bool negative = false;
  bool nonzero = false;  // some digit of the mantissa is not 0
  // Decimal order of the first non-zero digit: the value lies in [10^(order-1), 10^order).
  long long order = 0;
};

NumberPrefix scanNumber(std::string_view text) {
  NumberPrefix number;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    number.negative = text[i] == '-';
    ++i;
  }
  long long digitsBeforeFirst = 0;  // integer digits from the first non-zero one on
  long long zerosAfterPoint = 0;    // fraction zeros before the first non-zero digit
  bool anyDigit = false;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    anyDigit = true;
    if (text[i] != '0') number.nonzero = true;
    if (number.nonzero && digitsBeforeFirst < kExponentCap) ++digitsBeforeFirst;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    for (; i < text.size() && isDigit(text[i]); ++i) {
      anyDigit = true;
      if (text[i] != '0') number.nonzero = true;
      if (!number.nonzero && zerosAfterPoint < kExponentCap) ++zerosAfterPoint;
    }
  }
  if (!anyDigit) return {};
  number.length = i;

  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      negativeExponent = text[j] == '-';
      ++j;
    }
    if (j < text.size() && isDigit(text[j])) {
      for (; j < text.size() && isDigit(text[j]); ++j) {
        if (exponent < kExponentCap) exponent = exponent * 10 + (text[j] - '0');
      }
      if (negativeExponent) exponent = -exponent;
      number.length = j;
    }
  }
  number.order = exponent + (digitsBeforeFirst > 0 ? digitsBeforeFirst : -zerosAfterPoint);
  return number;
}

// The double nearest to the prefix; overflow gives an infinity, underflow a zero.
double toDouble(std::string_view prefix, const NumberPrefix& number) {
  // The conversion takes no leading plus sign.
  if (!prefix.empty() && prefix.front() == '+') prefix.remove_prefix(1);
  double value = 0.0;
  const std::from_chars_result result =
      std::from_chars(prefix.data(), prefix.data() + prefix.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    value = number.nonzero && number.order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    if (number.negative) value = -value;
  }
  return value;
}

std::size_t leadingSpaces(std::string_view field) {
  std::size_t start = 0;
  while (start < field.size() && isSpace(field[start])) ++start;
  return start;
}

}  // namespace

float readPatternNumber(std::string_view field) {
  field.remove_prefix(leadingSpaces(field));
  const NumberPrefix number = scanNumber(field);
  if (number.length == 0) return 0.0f;
  return narrowToFloat(toDouble(field.substr(0, number.length), number));
}

std::size_t patternNumberEnd(std::string_view field) {
  const std::size_t start = leadingSpaces(field);
  const std::size_t length = scanNumber(field.substr(start)).length;
  return length == 0 ? 0 : start + length;
}

}  // namespace tilemap
