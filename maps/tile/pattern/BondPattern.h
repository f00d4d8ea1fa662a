#pragma once

#include <string>
#include <string_view>
#include <vector>

// A brick bond: a repeating stack of courses, each with its own height, horizontal shift and
// sequence of tile widths. Offsets and widths are in tile-width units, heights in tile-height
// units; the tile lookup applies those scales.
namespace tilemap {

struct PatternRow {
  // Shift of the row in tile widths; a negative value shifts row number r by |offset| * r.
  float offset = 0.0f;
  float rowWidth = 0.0f;  // sum of widths: the horizontal period of the row
  std::vector<float> widths;
};

struct BondPattern {
  float totalHeight = 0.0f;      // sum of heights: the vertical period; 0 without rows
  std::vector<float> heights;    // one per row
  std::vector<PatternRow> rows;  // bottom to top, as written
};

// The maximal runs of text holding no character of delimiters, in order. Whitespace is an
// ordinary character.
std::vector<std::string> splitTokens(std::string_view text, std::string_view delimiters);
// The same runs as views into text, which show where each one stands.
std::vector<std::string_view> tokenViews(std::string_view text, std::string_view delimiters);

// Rebuilds the rows and heights of pattern from text, "offset, height, width1, width2, ... /
// offset, height, width1 ...". A row of fewer than three fields ends the parse: the rows
// before it stay and false is returned. Totals are left as they were.
bool parsePattern(std::string_view text, BondPattern& pattern);

// Each row's rowWidth and the totalHeight from the lists, summed first element first.
void recomputeTotals(BondPattern& pattern);

// parsePattern, whatever it reports, then recomputeTotals: how a map rebuilds its pattern.
void setPatternText(BondPattern& pattern, std::string_view text);

}  // namespace tilemap
