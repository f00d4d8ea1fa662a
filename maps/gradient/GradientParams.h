#pragma once

#include "sdk/ParamBlock2Desc.h"

// Identifiers of the gradient map's blocks, parameters, references and sub-map slots. All
// are stored in scene files.
namespace gradientmap {

inline constexpr BlockID kCoordBlock = 0;
inline constexpr BlockID kMainBlock = 1;
inline constexpr BlockID kCurveBlock = 2;

// The main block ("params", rollout 109).
enum MainParam : ParamID {
  p_submaps = 0,
  p_colors = 1,
  p_positions = 2,
  p_keyTex = 3,
  p_keyCol = 4,
  p_keyPos = 5,
  p_keyNum = 6,
  p_type = 7,
  p_interpolation = 8,
  p_reverse = 9,
  p_seed = 10,
  p_randByMat = 11,
  p_randByObj = 12,
  p_randByPar = 13,
  p_randByTile = 14,
  p_rangeMin = 15,
  p_rangeMax = 16,
  p_rangeLoop = 17,
  p_gradientUVW = 18,
  p_normalType = 19,
  p_normalFunction = 20,
  p_ior = 21,
  p_node = 22,
  p_mapTex = 23,
  p_disTex = 24,
  p_disStr = 25,
  p_disOn = 26,
  p_output = 27,
};

// References; the key maps follow at kRefKeyMaps + key number.
enum Ref : int {
  kRefCoords = 0,
  kRefMain = 1,
  kRefOutput = 2,
  kRefCurve = 3,
  kRefCurveBlock = 4,
  kRefMapTex = 5,
  kRefSelectedKeyMap = 6,
  kRefDisTex = 7,
  kRefKeyMaps = 8,
};

// Sub-map slots; the key maps follow at kSlotKeyMaps + key number.
enum Slot : int {
  kSlotMapTex = 0,
  kSlotSelectedKeyMap = 1,
  kSlotDisTex = 2,
  kSlotKeyMaps = 3,
};

inline constexpr int kGradientDialog = 109;

}  // namespace gradientmap
