#pragma once

#include "sdk/Animatable.h"

// Identifiers of the multi-texture map that scene files store (block, parameters, references),
// the controls of its rollout, and what it knows of the host's bitmap map.
namespace varionmap {

inline constexpr BlockID kMainBlock = 0;

// Reference 0 is the block; references 1..n report the entries of the map list.
inline constexpr int kRefBlock = 0;
inline constexpr int kRefFirstEntry = 1;

enum MainParam : ParamID {
  p_submaps = 0,
  p_all_gamma = 1,
  p_all_hue = 2,
  p_all_sat = 3,
  p_rnd_gamma = 4,
  p_rnd_hue = 5,
  p_rnd_sat = 6,
  p_occ_gamma = 7,
  p_occ_hue = 8,
  p_occ_sat = 9,
  p_rnd_by = 10,
  p_seed = 11,
  p_blur = 12,
  p_filtering = 13,
};

// Values of "rnd_by".
enum RandomizeBy : int {
  kByMaterial = 0,
  kByObject = 1,
  kByTile = 2,
};

// The rollout and the controls its procedure handles.
inline constexpr int kMainDialog = 114;
inline constexpr int kOpenFilesButton = 1001;
inline constexpr int kReloadFilesButton = 1005;
inline constexpr int kBanner = 1007;

// The host's bitmap map: its class and the parameters of its first block that this map sets.
inline constexpr Class_ID kBitmapClassID{0x240, 0};
inline constexpr ParamID kBitmapFiltering = 8;
inline constexpr ParamID kBitmapFileName = 16;

}  // namespace varionmap
