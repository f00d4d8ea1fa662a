#pragma once

#include <functional>
#include <memory>
#include <string>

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
// string for String, a map object or null for Map, and arrays of those for the lists.
void readParameter(IParamBlock2& block, const ParamDef& def, const Json& value,
                   const std::string& path, const JsonInput& in, const MapReader& readMap);

// The parameter's value at time 0 in the form readParameter takes.
Json writeParameter(IParamBlock2& block, const ParamDef& def, const MapWriter& writeMap);

}  // namespace zelkan::host
