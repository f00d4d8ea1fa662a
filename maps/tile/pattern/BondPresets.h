#pragma once

#include <array>
#include <string_view>

#include "maps/tile/pattern/BondPattern.h"

namespace tilemap {

// The pattern texts of the named bonds, by preset index (tile style - 2): Stack, Stretcher,
// Flemish Stretcher, Common, Flemish, Monk, Flemish Garden Wall, English, English Cross and
// Double English Cross Bond.
extern const std::array<std::string_view, 10> kPresetPatterns;

// setPatternText with the text of preset index; any other index leaves pattern as it was.
void setPresetPattern(BondPattern& pattern, int index);

}  // namespace tilemap
