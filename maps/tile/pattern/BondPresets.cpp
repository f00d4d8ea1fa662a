/*
 * Holds the texts of the ten named bonds and loads one into a pattern through the ordinary text
 * parser.
 */
#include "maps/tile/pattern/BondPresets.h"

namespace tilemap {

// In the second text the heights add up to 2 and the second course is shifted by half a tile,
// which gives the running bond.
const std::array<std::string_view, 10> kPresetPatterns = {
    "0, 1, 1",
    "0, 1, 1 / 0.5, 1, 1",
    ".25, 1, 1, .5 / -.5, 1, 1 / -.5, 1, 1 / -.5, 1, 1 / -.5, 1, 1",
    ".25, 1, .5 / -.5, 1, 1 / -.5, 1, 1 / -.5, 1, 1 / -.5, 1, 1",
    "0, 1, 1, .5 / .75, 1, 1, .5",
    "0, 1, 1, 1, .5 / 1.25, 1, 1, 1, .5",
    "0, 1, 1, 1, 1, .5 / 1.75, 1, 1, 1, 1, .5",
    ".25, 1, .5 / 0, 1, 1",
    "0,1,1 / -.25,1,.5 / -.25,1,1 / -.25,1,.5",
    "0,1,.5 / -.25,1,.5 / -.25,1,1 / -.25,1,1",
};

void setPresetPattern(BondPattern& pattern, int index) {
  if (index < 0 || index >= static_cast<int>(kPresetPatterns.size())) return;
  setPatternText(pattern, kPresetPatterns[static_cast<std::size_t>(index)]);
}

}  // namespace tilemap
