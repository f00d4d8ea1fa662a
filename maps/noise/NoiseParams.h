#pragma once

#include "sdk/Animatable.h"

// Identifiers of the noise map that scene files store: block ids, parameter ids and the
// reference numbering. Dialog and control ids of its rollouts.
namespace noisemap {

// Blocks, by id.
inline constexpr BlockID kCoordBlock = 0;
inline constexpr BlockID kMainBlock = 1;
inline constexpr BlockID kCurveBlock = 2;
inline constexpr BlockID kParamMapBlock = 3;

// References, in the map's numbering.
enum Ref : int {
  kRefCoords = 0,
  kRefMain = 1,  // then sub-map slot i in reference i + 2
  kRefOutput = 20,
  kRefCurveBlock = 21,
  kRefCurve = 22,
  kRefParamMaps = 23,
  kRefCount = 24,
};

// Sub-map slots.
enum Slot : int {
  kSlotMap1 = 0,
  kSlotMap2 = 1,
  kSlotDistortion = 2,
  kSlotStrength = 3,
  kSlotFirstParamMap = 4,  // "bmap1" .. "bmap14" are slots 4 .. 17
  kSlotCount = 18,
};

inline constexpr int kParamMapCount = 14;

// Parameters of the main block.
enum MainParam : ParamID {
  p_fractalType = 0,
  p_fractalGain = 1,
  p_fractalOffset = 2,
  p_fractalH = 3,
  p_fractalLacunarity = 4,
  p_levels = 5,
  p_thresholdLow = 6,
  p_thresholdHigh = 7,
  p_map3 = 8,
  p_map4 = 9,
  p_useDistortion = 10,
  p_distortionStr = 11,
  p_UVWdistortion = 12,
  p_noiseFunction = 13,
  p_worleyDistance = 14,
  p_worleySpread = 15,
  p_wF1 = 16,
  p_wF2 = 17,
  p_wF3 = 18,
  p_wF4 = 19,
  p_color1 = 20,
  p_color2 = 21,
  p_map1 = 22,
  p_map2 = 23,
  p_map1Enabled = 24,
  p_map2Enabled = 25,
  p_size = 26,
  p_phase = 27,
  p_output = 28,
};

// Parameters of the per-parameter map block: map i (0 .. 13) has id i, its flag id 14 + i.
constexpr ParamID ParamMapID(int i) { return i; }
constexpr ParamID ParamMapEnabledID(int i) { return kParamMapCount + i; }

// Rollout dialogs.
inline constexpr int kMainDialog = 101;
inline constexpr int kParamMapDialog = 108;

// List boxes of the main rollout.
inline constexpr int kUVWList = 1007;
inline constexpr int kNoiseTypeList = 1003;
inline constexpr int kDistanceList = 1004;
inline constexpr int kFractalTypeList = 1005;

}  // namespace noisemap
