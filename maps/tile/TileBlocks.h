#pragma once

#include <vector>

#include "sdk/ParamBlock2Desc.h"

class ClassDesc2;

// The tile map's own blocks: the main block ("Parameters", dialog 103) and the block of the
// soften and round radius maps ("Map parameters", dialog 107). The coordinate block is the
// shared one (XYZ_Desc).
namespace tilemap {

// The main block's table, in declaration order.
std::vector<ParamDef> TileMainParams();

class TileMainDesc : public ParamBlockDesc2 {
 public:
  explicit TileMainDesc(ClassDesc2* owner);
};

class TileParamMapDesc : public ParamBlockDesc2 {
 public:
  explicit TileParamMapDesc(ClassDesc2* owner);
};

}  // namespace tilemap
