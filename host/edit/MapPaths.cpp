/*
 * Addresses maps in a tree by sub-map slot numbers. mapPathFrom checks only the form of a path,
 * mapAtPath then checks its numbers against the tree it walks, and mapTreeJson writes the same
 * numbers as "slot", so a path can be put together from its output.
 */
#include "host/edit/MapPaths.h"

#include "host/edit/EditError.h"
#include "host/scene/MapClasses.h"
#include "host/scene/MapTreeJson.h"
#include "sdk/ClassDesc.h"
#include "sdk/Texmap.h"

namespace zelkan::host::edit {
namespace {

Json treeBelow(Texmap* map, int depth) {
  if (map == nullptr) return nullptr;
  Json node = Json::object();
  ClassDesc2* cd = classOf(*map);
  node["class"] = cd != nullptr ? classNameOf(*cd) : map->GetClassName();
  node["name"] = map->GetName();
  Json slots = Json::array();
  for (int i = 0; i < map->NumSubTexmaps(); ++i) {
    Json slot = Json::object();
    slot["slot"] = i;
    slot["name"] = map->GetSubTexmapSlotName(i);
    // A tree deeper than scene files allow is shown down to that depth.
    slot["map"] = depth < kMaxMapDepth ? treeBelow(map->GetSubTexmap(i), depth + 1) : Json();
    slots.push_back(std::move(slot));
  }
  node["slots"] = std::move(slots);
  return node;
}

}  // namespace

Texmap* mapAtPath(Texmap* root, const MapPath& path) {
  Texmap* map = root;
  // Each turn tests the map the previous turn reached, so an empty slot midway fails at the next
  // number: with path [1, 0] and slot 1 empty, the error names slot 0 at depth 1. An empty path
  // gives root itself.
  for (size_t i = 0; i < path.size(); ++i) {
    if (map == nullptr || path[i] < 0 || path[i] >= map->NumSubTexmaps()) {
      throw notFound("the map tree has no slot " + std::to_string(path[i]) + " at depth " +
                     std::to_string(i));
    }
    map = map->GetSubTexmap(path[i]);
  }
  if (map == nullptr) throw notFound("that slot holds no map");
  return map;
}

MapPath mapPathFrom(const Json& value) {
  if (!value.is_array()) throw badRequest("a map path is an array of slot numbers");
  if (value.size() > size_t(kMaxMapDepth)) {
    throw badRequest("a map path is at most " + std::to_string(kMaxMapDepth) + " slots long");
  }
  MapPath path;
  for (const Json& slot : value) {
    if (!slot.is_number_integer()) throw badRequest("a map path is an array of slot numbers");
    const auto number = slot.get<long long>();
    // The upper bound keeps the conversion to int below from overflowing; whether a map has that
    // slot is left to mapAtPath.
    if (number < 0 || number > 1000000) throw badRequest("slot " + slot.dump() + " does not exist");
    path.push_back(int(number));
  }
  return path;
}

Json mapTreeJson(Texmap* map) { return treeBelow(map, 0); }

}  // namespace zelkan::host::edit
