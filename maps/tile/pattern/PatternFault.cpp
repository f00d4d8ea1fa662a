/*
 * Reports the first place where a pattern text is read other than it looks. It cuts the text into
 * rows and fields with the same delimiters as parsePattern and asks patternNumberEnd how much of
 * each field is a number. The pieces are views into the text, so a fault's offset comes straight
 * from their position. Nothing is changed or parsed into a pattern here.
 */
#include "maps/tile/pattern/PatternFault.h"

#include <sstream>
#include <vector>

#include "maps/tile/pattern/BondPattern.h"
#include "maps/tile/pattern/PatternNumber.h"

namespace tilemap {
namespace {

// Fields are shown up to this many bytes, cut where a character begins.
constexpr std::size_t kShownField = 24;

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view trimmed(std::string_view field) {
  while (!field.empty() && isSpace(field.front())) field.remove_prefix(1);
  while (!field.empty() && isSpace(field.back())) field.remove_suffix(1);
  return field;
}

std::string shown(std::string_view field) {
  if (field.size() <= kShownField) return "'" + std::string(field) + "'";
  // A byte of the form 10xxxxxx continues a UTF-8 character, so the cut moves back until it no
  // longer splits one.
  std::size_t cut = kShownField;
  while (cut > 0 && (static_cast<unsigned char>(field[cut]) & 0xC0) == 0x80) --cut;
  return "'" + std::string(field.substr(0, cut)) + "...'";
}

std::string numberText(float value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// Part must be a view into the same buffer as text; a copied token would make the pointer
// difference meaningless.
std::size_t offsetIn(std::string_view text, std::string_view part) {
  return static_cast<std::size_t>(part.data() - text.data());
}

}  // namespace

std::optional<PatternFault> firstPatternFault(std::string_view text) {
  // This must come before the separator test, which an empty text would also meet.
  if (text.empty()) return std::nullopt;
  if (text.find_first_not_of("/,") == std::string_view::npos) {
    return PatternFault{0, "holds no row, only separators: every point lies in the gap"};
  }
  const std::vector<std::string_view> rows = tokenViews(text, "/");
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::vector<std::string_view> fields = tokenViews(rows[r], ",");
    // A row of commas alone has no fields and is reported with 0. Row numbers count from 1 and
    // skip empty rows, just as the parser does.
    if (fields.size() < 3) {
      return PatternFault{offsetIn(text, rows[r]),
                          "row " + std::to_string(r + 1) + " has " + std::to_string(fields.size()) +
                              (fields.size() == 1 ? " field" : " fields") +
                              ", fewer than the three (offset, height, width) a row needs: the "
                              "pattern ends before it"};
    }
    for (const std::string_view field : fields) {
      const std::string_view number = trimmed(field);
      const std::size_t end = patternNumberEnd(field);
      // For a field of blanks the trimmed view is empty and stands at the field's end, so the
      // field's own start is reported instead.
      const std::size_t start = offsetIn(text, number.empty() ? field : number);
      if (end == 0) {
        return PatternFault{start, (number.empty() ? std::string("an empty field")
                                                   : shown(number) + " is no number and") +
                                       " reads as 0"};
      }
      // The end is counted from the untrimmed field. In "1.5x" it is 3 and the "x" left over is a
      // fault that reads as 1.5, while trailing blanks are accepted.
      if (!trimmed(field.substr(end)).empty()) {
        return PatternFault{start, shown(number) + " is not one number; it reads as " +
                                       numberText(readPatternNumber(field))};
      }
    }
  }
  return std::nullopt;
}

}  // namespace tilemap
