/*
 * Flattens a table of map and flag rows into one parameter list, keeping the table's order: row i
 * becomes entries 2i and 2i + 1. Each row's map carries the reference and sub-map slot, while its
 * flag is a plain switch without either.
 */
#include "maps/ParamMapPairs.h"

std::vector<ParamDef> ParamMapPairParams(std::span<const ParamMapPair> pairs) {
  std::vector<ParamDef> params;
  for (const ParamMapPair& row : pairs) {
    params.push_back({.id = row.map,
                      .name = row.mapName,
                      .type = ParamType::Map,
                      .ownerRef = row.ref,
                      .subMap = row.slot,
                      .ui = MapButton(row.button),
                      .display = row.mapDisplay});
    params.push_back({.id = row.flag,
                      .name = row.flagName,
                      .type = ParamType::Bool,
                      .def = true,
                      .ui = CheckBox(row.check),
                      .display = row.flagDisplay});
  }
  return params;
}
