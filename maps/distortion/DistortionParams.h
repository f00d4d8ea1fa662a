#pragma once

#include "sdk/Animatable.h"

// Identifiers of the distortion map that scene files store: block ids, parameter ids and the
// reference numbering. Dialog and control ids of its main rollout.
namespace distortionmap {

// Blocks, by id.
inline constexpr BlockID kMainBlock = 0;
inline constexpr BlockID kCoordBlock = 1;

// References, in the map's numbering; sub-map slot i is reference i + 1.
enum Ref : int {
  kRefMain = 0,
  kRefDistortion = 1,
  kRefStrength = 2,
  kRefDistorted = 3,
  kRefCoords = 4,
  kRefCount = 5,
};

// Sub-map slots.
enum Slot : int {
  kSlotDistortion = 0,  // "map1", whose bump moves the point
  kSlotStrength = 1,    // "map2", whose mono value scales the move
  kSlotDistorted = 2,   // "map3", the map evaluated at the moved point
  kSlotCount = 3,
};

// Parameters of the main block.
enum MainParam : ParamID {
  p_map3 = 0,
  p_map1 = 1,
  p_map2 = 2,
  p_useDistortion = 3,
  p_distortionStr = 4,
};

// The main rollout and its controls.
inline constexpr int kMainDialog = 106;
inline constexpr int kDistortedMapButton = 1033;
inline constexpr int kDistortionMapButton = 1053;
inline constexpr int kStrengthMapButton = 1055;
inline constexpr int kStrengthEdit = 1063;
inline constexpr int kStrengthSpinner = 1064;
inline constexpr int kUseDistortionCheck = 1643;

}  // namespace distortionmap
