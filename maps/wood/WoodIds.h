#pragma once

#include "sdk/Animatable.h"

// Identifiers of the wood map that scene files store: block ids, parameter ids and the
// reference numbering. Dialog and control ids of its rollouts.
namespace woodmap {

// Blocks, by id.
inline constexpr BlockID kCoordBlock = 0;
inline constexpr BlockID kMainBlock = 1;
inline constexpr BlockID kCurveBlock = 2;
inline constexpr BlockID kParamMapBlock = 3;

// References, in the map's numbering.
enum Ref : int {
  kRefCoords = 0,
  kRefMain = 1,
  kRefFirstSubMap = 2,  // sub-map slot i is reference i + 2
  kRefOutput = 23,
  kRefCurveBlock = 24,
  kRefCurve = 25,
  kRefParamMaps = 26,
  kRefCount = 27,
};

// Sub-map slots.
enum Slot : int {
  kSlotMap1 = 0,
  kSlotMap2 = 1,
  kSlotMap3 = 2,  // the grain colour
  kSlotDistortion = 3,
  kSlotStrength = 4,
  kSlotFirstParamMap = 5,  // "bmap1" .. "bmap16" are slots 5 .. 20
  kSlotCount = 21,
};

// The per-parameter maps, 0 being "bmap1".
inline constexpr int kParamMapCount = 16;
inline constexpr int kSizeMap = 0;
inline constexpr int kGrainAmountMap = 14;
inline constexpr int kGrainFrequencyMap = 15;

// Parameters of the main block.
enum MainParam : ParamID {
  p_woodType = 0,
  p_size = 1,
  p_skew = 2,
  p_trunkStr = 3,
  p_trunkFreq = 4,
  p_radialStr = 5,
  p_radialFreq = 6,
  p_radialZ = 7,
  p_angleStr = 8,
  p_angleFreq = 9,
  p_angleRad = 10,
  p_grainStr = 11,
  p_grainFreq = 12,
  p_grainLock = 13,
  p_widthVariation = 14,
  p_gainVariation = 15,
  p_treshLow = 16,
  p_treshHigh = 17,
  p_randomSeed = 18,
  p_map4 = 19,
  p_map5 = 20,
  p_useDistortion = 21,
  p_distortionStr = 22,
  p_color1 = 23,
  p_color2 = 24,
  p_color3 = 25,
  p_map1 = 26,
  p_map2 = 27,
  p_map3 = 28,
  p_map1Enabled = 29,
  p_map2Enabled = 30,
  p_map3Enabled = 31,
  p_output = 32,
  p_samples = 33,
};

// Parameters of the per-parameter map block: map i (0 .. 15) has id i, its flag id 16 + i.
constexpr ParamID ParamMapID(int i) { return i; }
constexpr ParamID ParamMapEnabledID(int i) { return kParamMapCount + i; }

// Rollout dialogs.
inline constexpr int kMainDialog = 102;
inline constexpr int kParamMapDialog = 105;

// Controls of the main rollout its procedure addresses.
inline constexpr int kWoodTypeCombo = 1016;
inline constexpr int kGrainLockButton = 1646;

}  // namespace woodmap
