/*
 * Cuts text at each separator, parses every piece in full and checks the count last.
 */
#include "host/core/WholeNumbers.h"

#include <algorithm>
#include <charconv>

namespace zelkan::host {

std::optional<std::vector<long long>> wholeNumbers(std::string_view text, char separator,
                                                   size_t count) {
  std::vector<long long> numbers;
  for (;;) {
    // Without a further separator find gives npos, which min turns into the end of text.
    const size_t end = std::min(text.find(separator), text.size());
    long long value = 0;
    const char* first = text.data();
    const auto [stop, error] = std::from_chars(first, first + end, value);
    if (error != std::errc() || stop != first + end) return std::nullopt;
    numbers.push_back(value);
    // A trailing separator leaves an empty last piece, which fails to parse, so "1,2," is refused.
    if (end == text.size()) break;
    text.remove_prefix(end + 1);
  }
  if (numbers.size() != count) return std::nullopt;
  return numbers;
}

}  // namespace zelkan::host
