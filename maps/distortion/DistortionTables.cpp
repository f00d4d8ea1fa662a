/*
 * Describes the distortion map to the shared frame as constant tables, gathered in one MapTables
 * object. The tables refer to each other by position and number, so the enums in
 * DistortionParams.h and the rows here have to change together.
 */
#include "maps/distortion/DistortionTables.h"

#include "maps/distortion/DistortionParams.h"
#include "maps/distortion/ZelkanDistortionClassDesc.h"
#include "resources/DistortionStrings.h"
#include "resources/FrameStrings.h"
#include "resources/MappingStrings.h"

namespace distortionmap {
namespace {

// A row's position is its reference number, so the order must follow enum Ref. The assertion below
// catches a missing row but not two swapped ones.
constexpr RefRow kRefs[] = {
    BlockRef(kMainBlock, kStrParameters),
    SubMapRef(kSlotDistortion),
    SubMapRef(kSlotStrength),
    SubMapRef(kSlotDistorted),
    BlockRef(kCoordBlock, kStrMapping),
};
static_assert(std::size(kRefs) == kRefCount);

// Indexed by slot in the same way; slot 0 is "map1" at reference 1.
constexpr SlotRow kSlots[] = {
    {kRefDistortion, kMainBlock, p_map1, kStrDistortionMap},
    {kRefStrength, kMainBlock, p_map2, kStrDistortionStrengthMap},
    {kRefDistorted, kMainBlock, p_map3, kStrDistortedMap},
};
static_assert(std::size(kSlots) == kSlotCount);

// Block ids as GetParamBlock(0, 1) answers them.
constexpr BlockID kBlockOrder[] = {kMainBlock, kCoordBlock};
// These are reference numbers, 0 and 4, unlike the block ids 0 and 1 in the list above.
constexpr int kCloneOrder[] = {kRefMain, kRefCoords};
// A change of the coordinate block only invalidates the map.
constexpr BlockID kUIBlocks[] = {kMainBlock};

constexpr DistortionRow kDistortion{p_distortionStr, p_useDistortion, kSlotDistortion,
                                    kSlotStrength};

}  // namespace

const MapTables& DistortionMapTables() {
  // Built on the first call, which also creates the class descriptor and its block descriptions if
  // nothing has asked for them yet.
  static const MapTables tables{
      .classDesc = GetZelkanDistortionDesc(),
      .refs = kRefs,
      .slots = kSlots,
      .blockOrder = kBlockOrder,
      .cloneOrder = kCloneOrder,
      .uiBlocks = kUIBlocks,
      .mainBlock = kMainBlock,
      .coordBlock = kCoordBlock,
      .coordDefaults = {.mapType = 0, .tileX = 1, .tileY = 1, .tileZ = 1},
      // Reset writes no main-block value: the strength and the switch keep theirs.
      .reset = {},
      .colors = {},
      .paramMaps = {},
      .distortion = &kDistortion,
  };
  return tables;
}

}  // namespace distortionmap
