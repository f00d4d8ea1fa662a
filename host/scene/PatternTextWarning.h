#pragma once

#include <string>

#include "host/scene/JsonInput.h"

class Texmap;

namespace zelkan::host {

// Warns, naming the JSON path of its pattern text and the character, when map is a tile map of
// the Custom style whose pattern text the parser reads other than as written (a field that is
// no number, a row cut short, separators alone). The map renders what the text gives either
// way. path is the map's own JSON path.
void warnOfPatternText(Texmap& map, const std::string& path, const JsonInput& in);

}  // namespace zelkan::host
