/*
 * Gathers the eight string tables, shared and per map, into one list. The vector holds spans only,
 * so the entries themselves are not copied.
 */
#include "resources/MapStrings.h"

#include "resources/DistortionStrings.h"
#include "resources/FrameStrings.h"
#include "resources/GradientStrings.h"
#include "resources/MappingStrings.h"
#include "resources/NoiseStrings.h"
#include "resources/TileStrings.h"
#include "resources/VarionStrings.h"
#include "resources/WoodStrings.h"

std::vector<std::span<const StringResource>> MapStringTables() {
  return {FrameStrings(), MappingStrings(),    NoiseStrings(),    WoodStrings(),
          TileStrings(),  DistortionStrings(), GradientStrings(), VarionStrings()};
}
