#pragma once

#include <vector>

#include "host/scene/JsonInput.h"

class Texmap;

namespace zelkan::host::edit {

// A map of the tree, as the sub-map slot numbers leading to it from the root.
using MapPath = std::vector<int>;

// The map at path below root; throws a 404 EditError when a slot on the way is missing or empty.
Texmap* mapAtPath(Texmap* root, const MapPath& path);

// Reads [SLOT, ...]; throws a 400 EditError for anything else.
MapPath mapPathFrom(const Json& value);

// The tree below map: its class and name and, per sub-map slot, the slot's name and the map in it
// (null when empty).
Json mapTreeJson(Texmap* map);

}  // namespace zelkan::host::edit
