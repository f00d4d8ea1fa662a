#pragma once

#include <memory>
#include <string>

#include "host/scene/FrameTiming.h"
#include "host/scene/JsonInput.h"

class ReferenceHolder;
class Texmap;

namespace zelkan::host {

// Maps nest at most this deep.
inline constexpr int kMaxMapDepth = 64;

// Builds the map tree a JSON object describes:
//   {"class": NAME, "name": TEXT, "blocks": {BLOCK: {PARAMETER: VALUE, ...}, ...},
//    "curves": [[POINT, ...], ...]}
// with the class by its class or internal name, blocks and parameters by their internal names
// (see readParameter; blocks that share a name are addressed together, each parameter in
// the first of them that has it), sub-maps as nested map objects, and the points of the map's curve
// control (see readCurves). Key lists count frames by timing. The holder keeps the root alive.
std::unique_ptr<ReferenceHolder> readMapTree(const Json& value, const std::string& path,
                                             const JsonInput& in, const FrameTiming& timing);

// The JSON form of a map tree, every scene parameter written; null for no map.
Json writeMapTree(Texmap* map, const FrameTiming& timing);

}  // namespace zelkan::host
