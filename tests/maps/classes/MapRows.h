#pragma once

#include <vector>

#include "tests/maps/classes/MapRow.h"

namespace mapclasses {

// The row of every map class, one per class.
const MapRow& NoiseRow();
const MapRow& WoodRow();
const MapRow& TileRow();
const MapRow& DistortionRow();
const MapRow& GradientRow();
const MapRow& VarionRow();

std::vector<const MapRow*> EveryMapClass();
// The rows of the classes a shape of test applies to.
std::vector<const MapRow*> MapClassesWhere(bool (*applies)(const MapRow& row));

}  // namespace mapclasses
