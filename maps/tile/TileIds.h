#pragma once

#include "sdk/Animatable.h"

// Identifiers of the tile map that scene files store: block ids, parameter ids and the
// reference numbering. Dialog and control ids of its rollouts.
namespace tilemap {

// Blocks, by id.
inline constexpr BlockID kCoordBlock = 0;
inline constexpr BlockID kMainBlock = 1;
inline constexpr BlockID kParamMapBlock = 2;

// References, in the map's numbering.
enum Ref : int {
  kRefCoords = 0,
  kRefMain = 1,
  kRefFirstSubMap = 2,  // sub-map slot i is reference i + 2
  kRefOutput = 9,
  kRefParamMaps = 10,
  kRefCount = 11,
};

// Sub-map slots.
enum Slot : int {
  kSlotMap1 = 0,  // "Color #1", the tile colour
  kSlotMap2 = 1,  // "Edge", the gap colour
  kSlotMap3 = 2,  // "Color #2", the colour tiles fade into
  kSlotDistortion = 3,
  kSlotStrength = 4,
  kSlotSoftenMap = 5,
  kSlotRoundMap = 6,
  kSlotCount = 7,
};

// Parameters of the main block.
enum MainParam : ParamID {
  p_style = 0,
  p_size = 1,
  p_tileWidth = 2,
  p_tileheight = 3,
  p_edgeWidth = 4,
  p_edgeheight = 5,
  p_tileWidth2 = 6,
  p_tileheight2 = 7,
  p_edgeWidth2 = 8,
  p_edgeheight2 = 9,
  p_soften = 10,
  p_softenRad = 11,
  p_round = 12,
  p_roundRad = 13,
  p_mapUV = 14,
  p_uvChannel = 15,
  p_randX = 16,
  p_randY = 17,
  p_randSX = 18,
  p_randSY = 19,
  p_rotUV = 20,
  p_randRot = 21,
  p_flipX = 22,
  p_flipY = 23,
  p_randZ = 24,
  p_center = 25,
  p_centerChannel = 26,
  p_lock = 27,
  p_map4 = 28,
  p_map5 = 29,
  p_useDistortion = 30,
  p_distortionStr = 31,
  p_lockEdge = 32,
  p_color1 = 33,
  p_color2 = 34,
  p_color3 = 35,
  p_map1 = 36,
  p_map2 = 37,
  p_map3 = 38,
  p_map1Enabled = 39,
  p_map2Enabled = 40,
  p_map3Enabled = 41,
  p_output = 42,
  p_pattern = 43,
  p_auto = 44,
};

// Parameters of the per-parameter map block: the soften radius map and the round radius map.
enum ParamMapParam : ParamID {
  p_bmap1 = 0,
  p_bmap2 = 1,
  p_bmap1Enabled = 2,
  p_bmap2Enabled = 3,
};

// Rollout dialogs.
inline constexpr int kMainDialog = 103;
inline constexpr int kParamMapDialog = 107;

// Controls of the main rollout its procedure addresses.
inline constexpr int kStyleList = 1018;
inline constexpr int kSoftenList = 1019;
inline constexpr int kRotationList = 1037;
inline constexpr int kAutoScaleList = 1039;
inline constexpr int kLockEdgeButton = 1056;
inline constexpr int kUniformScaleButton = 1115;
inline constexpr int kPatternEdit = 1059;

}  // namespace tilemap
