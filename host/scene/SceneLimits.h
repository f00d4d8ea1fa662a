#pragma once

#include <cstddef>
#include <string>

#include "host/scene/JsonInput.h"

class IParamBlock2;
struct ParamDef;

namespace zelkan::host {

// The most work a scene may ask for. Each is far beyond what a real scene holds (the examples
// hold at most seven maps, five gradient keys, three pictures and five pattern rows of three
// widths), and small enough that no scene within them can keep a render busy for hours or take
// gigabytes before the first pixel.
inline constexpr int kMaxSceneMaps = 1000;          // maps in the whole tree, the root included
inline constexpr size_t kMaxGradientKeys = 1000;    // entries of each gradient key list
inline constexpr size_t kMaxPictureEntries = 1000;  // entries of a multi-texture map's list
inline constexpr size_t kMaxPatternRows = 1000;     // rows of a tile map's pattern text
inline constexpr size_t kMaxPatternWidths = 1000;   // widths in one row of it

// Refuses a list of count entries for def of block beyond its limit above (gradient keys,
// pictures), naming path, the count and the limit.
void checkListLength(const IParamBlock2& block, const ParamDef& def, size_t count,
                     const std::string& path, const JsonInput& in);

// Refuses a tile map's pattern text with more rows or widths than the limits above.
void checkStringValue(const IParamBlock2& block, const ParamDef& def, const std::string& text,
                      const std::string& path, const JsonInput& in);

}  // namespace zelkan::host
