#include "maps/tile/TileTables.h"

#include <iterator>

#include "maps/tile/TileIds.h"
#include "maps/tile/ZelkanTileClassDesc.h"
#include "resources/FrameStrings.h"
#include "resources/NoiseStrings.h"
#include "resources/WoodStrings.h"

namespace tilemap {
namespace {

constexpr RefRow kRefs[] = {
    BlockRef(kCoordBlock, kStrCoordinates),
    BlockRef(kMainBlock, kStrParameters),
    SubMapRef(kSlotMap1),
    SubMapRef(kSlotMap2),
    SubMapRef(kSlotMap3),
    SubMapRef(kSlotDistortion),
    SubMapRef(kSlotStrength),
    SubMapRef(kSlotSoftenMap),
    SubMapRef(kSlotRoundMap),
    OutputRef(kStrOutput),
    BlockRef(kParamMapBlock, kStrMapParameters),
};
static_assert(std::size(kRefs) == kRefCount);

// clang-format off
constexpr SlotRow kSlots[] = {
    {2, kMainBlock, p_map1, kStrColor1},
    {3, kMainBlock, p_map2, kStrColor2},
    {4, kMainBlock, p_map3, kStrColor3},
    {5, kMainBlock, p_map4, kStrDistortionMap},
    {6, kMainBlock, p_map5, kStrDistortionStrengthMap},
    {7, kParamMapBlock, p_bmap1, StrParamMap(0)},
    {8, kParamMapBlock, p_bmap2, StrParamMap(1)},
};
// clang-format on
static_assert(std::size(kSlots) == kSlotCount);

// The soften radius map and the round radius map, both counted for the per-parameter flag.
constexpr ParamMapRow kParamMaps[] = {
    {kSlotSoftenMap, p_bmap1Enabled},
    {kSlotRoundMap, p_bmap2Enabled},
};

// Block ids as GetParamBlock(0..2) answers them.
constexpr BlockID kBlockOrder[] = {kMainBlock, kParamMapBlock, kCoordBlock};
constexpr int kCloneOrder[] = {kRefCoords, kRefOutput, kRefMain, kRefParamMaps};
// A change in the per-parameter map block refreshes no control.
constexpr BlockID kUIBlocks[] = {kMainBlock, kCoordBlock};

// In slot order of the colours: tile colour, gap colour, the colour tiles fade into.
constexpr ColorSlotRow kColors[] = {
    {p_color1, p_map1Enabled, kSlotMap1},
    {p_color2, p_map2Enabled, kSlotMap2},
    {p_color3, p_map3Enabled, kSlotMap3},
};

constexpr DistortionRow kDistortion{p_distortionStr, p_useDistortion, kSlotDistortion,
                                    kSlotStrength};

// Main-block values of a reset; nine of them differ from the block defaults ("style", "size",
// "roundRad", "mapUV", "pb_auto", "rotUV", "pb_randRot", "pb_center", "pb_center_channel").
std::span<const ResetValue> resetValues() {
  static const ResetValue values[] = {
      {p_color1, Color(1, 1, 1)},
      {p_color2, Color(0, 0, 0)},
      {p_color3, Color(0.5f, 0.5f, 0.5f)},
      {p_map1Enabled, true},
      {p_map2Enabled, true},
      {p_map3Enabled, true},
      {p_distortionStr, 0.1f},
      {p_useDistortion, false},
      {p_lockEdge, true},
      {p_style, 3},
      {p_size, 1.0f},
      {p_tileWidth, 4.0f},
      {p_tileheight, 2.0f},
      {p_edgeWidth, 0.1f},
      {p_edgeheight, 0.1f},
      {p_tileWidth2, 0.0f},
      {p_tileheight2, 0.0f},
      {p_edgeWidth2, 0.0f},
      {p_edgeheight2, 0.0f},
      {p_soften, 2},
      {p_softenRad, 0.1f},
      {p_round, true},
      {p_roundRad, 0.1f},
      {p_mapUV, false},
      {p_uvChannel, 1},
      {p_auto, 2},
      {p_randX, 0.0f},
      {p_randY, 0.0f},
      {p_randSX, 0.0f},
      {p_randSY, 0.0f},
      {p_lock, true},
      {p_rotUV, 0},
      {p_randRot, 180.0f},
      {p_center, false},
      {p_centerChannel, 2},
      {p_flipX, true},
      {p_flipY, true},
      {p_randZ, true},
      {p_pattern, "0,1,1/.5,.5,1"},
  };
  return values;
}

}  // namespace

const MapTables& TileMapTables() {
  static const MapTables tables{
      .classDesc = GetZelkanTileDesc(),
      .refs = kRefs,
      .slots = kSlots,
      .blockOrder = kBlockOrder,
      .cloneOrder = kCloneOrder,
      .uiBlocks = kUIBlocks,
      .mainBlock = kMainBlock,
      .coordBlock = kCoordBlock,
      .paramMapBlock = kParamMapBlock,
      .coordDefaults = {.mapType = 1, .tileX = 0, .tileY = 0, .tileZ = 0},
      .reset = resetValues(),
      .colors = kColors,
      .paramMaps = kParamMaps,
      .countedParamMapFirst = 0,
      .countedParamMapLast = 1,
      .distortion = &kDistortion,
  };
  return tables;
}

}  // namespace tilemap
