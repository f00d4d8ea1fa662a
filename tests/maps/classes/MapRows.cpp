/*
 * Gathers the rows of the map classes into lists the shared tests run over, in a fixed order and
 * optionally filtered by a predicate.
 */
#include "tests/maps/classes/MapRows.h"

namespace mapclasses {

std::vector<const MapRow*> EveryMapClass() {
  return {&NoiseRow(), &WoodRow(), &TileRow(), &DistortionRow(), &GradientRow(), &VarionRow()};
}

std::vector<const MapRow*> MapClassesWhere(bool (*applies)(const MapRow& row)) {
  std::vector<const MapRow*> rows;
  for (const MapRow* row : EveryMapClass()) {
    if (applies(*row)) rows.push_back(row);
  }
  return rows;
}

}  // namespace mapclasses
