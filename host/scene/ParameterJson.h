#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/scene/FrameTiming.h"
#include "host/scene/JsonInput.h"

class IParamBlock2;
class ReferenceHolder;
class Texmap;
struct ParamDef;

namespace zelkan::host {

// Builds the map a JSON value describes, held by the returned holder until a block takes it.
using MapReader = std::function<std::unique_ptr<ReferenceHolder>(const Json&, const std::string&)>;
// The JSON form of a map (null for none).
using MapWriter = std::function<Json(Texmap*)>;

// True for parameters a scene file carries: everything but nodes, reference targets and
// transient values.
bool isSceneParameter(const ParamDef& def);

// Sets the parameter from its JSON value after checking its type and range: numbers for
// Float and Int (a list-choice Int also by the text of its entry, see listEntryTexts), true/false
// for Bool, [r, g, b] for Color, [r, g, b] or [r, g, b, a] for ColorAlpha, [x, y, z] for Point3, a
// string for String, a map object or null for Map, and arrays of those for the lists. An
// animatable value (a single one or a list entry) may be a key list instead (KeysJson.h), its
// frames mapped to time by timing.
void readParameter(IParamBlock2& block, const ParamDef& def, const Json& value,
                   const std::string& path, const JsonInput& in, const MapReader& readMap,
                   const FrameTiming& timing);

// The parameter in the form readParameter takes: its value at time 0, or its keys.
Json writeParameter(IParamBlock2& block, const ParamDef& def, const MapWriter& writeMap,
                    const FrameTiming& timing);

}  // namespace zelkan::host
