/*
 * Turns the text of a brick bond into rows and heights and derives the sums that the tile lookup
 * uses as periods. The text is cut at slashes into rows and each row at commas into fields, which
 * readPatternNumber converts. Parsing leaves the totals stale, so recomputeTotals has to follow
 * it, as setPatternText does.
 */
#include "maps/tile/pattern/BondPattern.h"

#include <cstddef>
#include <utility>

#include "maps/tile/pattern/PatternNumber.h"

namespace tilemap {

std::vector<std::string_view> tokenViews(std::string_view text, std::string_view delimiters) {
  std::vector<std::string_view> tokens;
  // Leading and repeated delimiters are skipped, so empty fields vanish instead of counting:
  // "0,,1,1" gives the three tokens 0, 1 and 1.
  std::size_t start = text.find_first_not_of(delimiters);
  while (start != std::string_view::npos) {
    const std::size_t end = text.find_first_of(delimiters, start);
    tokens.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = text.find_first_not_of(delimiters, end);
  }
  return tokens;
}

std::vector<std::string> splitTokens(std::string_view text, std::string_view delimiters) {
  const std::vector<std::string_view> views = tokenViews(text, delimiters);
  return std::vector<std::string>(views.begin(), views.end());
}

bool parsePattern(std::string_view text, BondPattern& pattern) {
  pattern.rows.clear();
  pattern.heights.clear();
  for (const std::string& piece : splitTokens(text, "/")) {
    const std::vector<std::string> fields = splitTokens(piece, ",");
    // The check also keeps the reserve size below from wrapping under zero.
    if (fields.size() < 3) return false;
    PatternRow row;
    row.offset = readPatternNumber(fields[0]);
    row.widths.reserve(fields.size() - 2);
    for (std::size_t i = 2; i < fields.size(); ++i) {
      row.widths.push_back(readPatternNumber(fields[i]));
    }
    // The height and the row are added together, after the row is complete, so both lists stay the
    // same length even when a later row ends the parse.
    pattern.heights.push_back(readPatternNumber(fields[1]));
    pattern.rows.push_back(std::move(row));
  }
  return true;
}

void recomputeTotals(BondPattern& pattern) {
  for (PatternRow& row : pattern.rows) {
    row.rowWidth = 0.0f;
    for (const float width : row.widths) row.rowWidth += width;
  }
  pattern.totalHeight = 0.0f;
  for (const float height : pattern.heights) pattern.totalHeight += height;
}

void setPatternText(BondPattern& pattern, std::string_view text) {
  // The result is ignored on purpose of the totals: the old rows are gone even after a failed
  // parse, so the sums must be rebuilt from whatever was read.
  parsePattern(text, pattern);
  recomputeTotals(pattern);
}

}  // namespace tilemap
