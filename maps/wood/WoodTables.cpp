/*
 * Describes the wood map as constant tables: its references, sub-map slots, block orders, colours,
 * distortion and reset values. WoodMapTables gathers them into one MapTables, which refers to the
 * arrays here. The tables depend on each other through plain numbers, so a new slot or reference
 * has to be entered in every table that mentions it and in WoodIds.h.
 */
#include "maps/wood/WoodTables.h"

#include <iterator>
#include <vector>

#include "maps/wood/WoodBlocks.h"
#include "maps/wood/WoodIds.h"
#include "maps/wood/ZelkanWoodClassDesc.h"
#include "resources/FrameStrings.h"
#include "resources/WoodStrings.h"

namespace woodmap {
namespace {

// The position of a row is its reference number, as listed in Ref. SubMapRef(20) is at position
// 22, and OutputRef follows at 23, which is kRefOutput. BlockRef takes a block id instead: the
// curve block has id 2 but stands at 24.
constexpr RefRow kRefs[] = {
    BlockRef(kCoordBlock, kStrCoordinates),
    BlockRef(kMainBlock, kStrParameters),
    SubMapRef(0),
    SubMapRef(1),
    SubMapRef(2),
    SubMapRef(3),
    SubMapRef(4),
    SubMapRef(5),
    SubMapRef(6),
    SubMapRef(7),
    SubMapRef(8),
    SubMapRef(9),
    SubMapRef(10),
    SubMapRef(11),
    SubMapRef(12),
    SubMapRef(13),
    SubMapRef(14),
    SubMapRef(15),
    SubMapRef(16),
    SubMapRef(17),
    SubMapRef(18),
    SubMapRef(19),
    SubMapRef(20),
    OutputRef(kStrOutput),
    BlockRef(kCurveBlock, kStrCurveParam),
    CurveRef(kStrCurveControl),
    BlockRef(kParamMapBlock, kStrMapParameters),
};
// Only the count is checked; the order has to be kept by hand.
static_assert(std::size(kRefs) == kRefCount);

// clang-format off
constexpr SlotRow kSlots[] = {
    {2, kMainBlock, p_map1, kStrColor1},
    {3, kMainBlock, p_map2, kStrColor2},
    {4, kMainBlock, p_map3, kStrColor3},
    {5, kMainBlock, p_map4, kStrDistortionMap},
    {6, kMainBlock, p_map5, kStrDistortionStrengthMap},
    {7, kParamMapBlock, 0, StrParamMap(0)},
    {8, kParamMapBlock, 1, StrParamMap(1)},
    {9, kParamMapBlock, 2, StrParamMap(2)},
    {10, kParamMapBlock, 3, StrParamMap(3)},
    {11, kParamMapBlock, 4, StrParamMap(4)},
    {12, kParamMapBlock, 5, StrParamMap(5)},
    {13, kParamMapBlock, 6, StrParamMap(6)},
    {14, kParamMapBlock, 7, StrParamMap(7)},
    {15, kParamMapBlock, 8, StrParamMap(8)},
    {16, kParamMapBlock, 9, StrParamMap(9)},
    {17, kParamMapBlock, 10, StrParamMap(10)},
    {18, kParamMapBlock, 11, StrParamMap(11)},
    {19, kParamMapBlock, 12, StrParamMap(12)},
    {20, kParamMapBlock, 13, StrParamMap(13)},
    {21, kParamMapBlock, 14, StrParamMap(14)},
    {22, kParamMapBlock, 15, StrParamMap(15)},
};
static_assert(std::size(kSlots) == kSlotCount);

// Per-parameter map i: its slot and its flag.
constexpr ParamMapRow kParamMaps[] = {
    {5, 16}, {6, 17}, {7, 18}, {8, 19}, {9, 20}, {10, 21}, {11, 22}, {12, 23},
    {13, 24}, {14, 25}, {15, 26}, {16, 27}, {17, 28}, {18, 29}, {19, 30}, {20, 31},
};
// clang-format on
static_assert(std::size(kParamMaps) == kParamMapCount);

// Block ids as GetParamBlock(0..3) answers them.
constexpr BlockID kBlockOrder[] = {kMainBlock, kCurveBlock, kParamMapBlock, kCoordBlock};
// Reference numbers, not block ids. The sub-map references 2 to 22 are not listed.
constexpr int kCloneOrder[] = {kRefCoords, kRefOutput,     kRefMain,
                               kRefCurve,  kRefCurveBlock, kRefParamMaps};
// Changes of the curve and per-parameter map blocks refresh no control.
constexpr BlockID kUIBlocks[] = {kMainBlock, kCoordBlock};

// Each row holds a colour, the switch of its map and the slot of that map.
constexpr ColorSlotRow kColors[] = {
    {p_color1, p_map1Enabled, kSlotMap1},
    {p_color2, p_map2Enabled, kSlotMap2},
    {p_color3, p_map3Enabled, kSlotMap3},
};

constexpr DistortionRow kDistortion{p_distortionStr, p_useDistortion, kSlotDistortion,
                                    kSlotStrength};

// Reset writes every value of the main block's table as its default.
std::span<const ResetValue> resetValues() {
  // Static because the returned span points into it.
  static const std::vector<ResetValue> values = [] {
    std::vector<ResetValue> all;
    for (const ParamDef& def : WoodMainParams()) {
      // The map and output rows of the main table carry no default, so there is nothing to write
      // back for them.
      if (!IsReferenceType(def.type)) all.push_back({def.id, def.def});
    }
    return all;
  }();
  return values;
}

}  // namespace

const MapTables& WoodMapTables() {
  // Filled once, on the first call. GetZelkanWoodDesc and resetValues run during that
  // initialisation, so neither may call WoodMapTables before it has finished.
  static const MapTables tables{
      .classDesc = GetZelkanWoodDesc(),
      .refs = kRefs,
      .slots = kSlots,
      .blockOrder = kBlockOrder,
      .cloneOrder = kCloneOrder,
      .uiBlocks = kUIBlocks,
      .mainBlock = kMainBlock,
      .coordBlock = kCoordBlock,
      .curveBlock = kCurveBlock,
      .paramMapBlock = kParamMapBlock,
      .coordDefaults = {.mapType = 2, .tileX = 0, .tileY = 0, .tileZ = 0},
      .reset = resetValues(),
      .colors = kColors,
      .paramMaps = kParamMaps,
      // "bmap2" to "bmap14" scale the pattern's settings; the size and grain maps are always
      // looked at.
      .countedParamMapFirst = 1,
      .countedParamMapLast = 13,
      .distortion = &kDistortion,
  };
  return tables;
}

}  // namespace woodmap
