#pragma once

#include "sdk/ParamBlock2Desc.h"

// Parameters of the coordinate block ("Mapping"). The ids are stored in scene files.
enum XYZParamID : ParamID {
  xyz_map = 0,
  xyz_chan = 1,
  xyz_offset_x = 2,
  xyz_offset_y = 3,
  xyz_offset_z = 4,
  xyz_size_x = 5,
  xyz_size_y = 6,
  xyz_size_z = 7,
  xyz_angle_x = 8,
  xyz_angle_y = 9,
  xyz_angle_z = 10,
  xyz_tile_x = 11,
  xyz_tile_y = 12,
  xyz_tile_z = 13,
  xyz_offset_x2 = 14,
  xyz_offset_y2 = 15,
  xyz_offset_z2 = 16,
  xyz_size_x2 = 17,
  xyz_size_y2 = 18,
  xyz_size_z2 = 19,
  xyz_angle_x2 = 20,
  xyz_angle_y2 = 21,
  xyz_angle_z2 = 22,
  xyz_seed = 23,
  xyz_randByMat = 24,
  xyz_randByObj = 25,
  xyz_randByPar = 26,
  xyz_lock = 27,
  xyz_filtering = 28,
};

// Dialog resource of the "Mapping" rollout.
inline constexpr int kMappingDialog = 112;

// The coordinate block that every map but the multi-texture map declares: one builder, so the
// table exists once. The map passes its descriptor, the reference that holds the block, the
// block id, its default mapping type and tile modes, and whether its rollout opens closed.
class XYZ_Desc : public ParamBlockDesc2 {
 public:
  XYZ_Desc(ClassDesc2* owner, int refIndex, BlockID id, int mapType, int tileX, int tileY,
           int tileZ, RolloutState rollout);
};
