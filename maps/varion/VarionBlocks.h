#pragma once

#include <vector>

#include "sdk/ParamBlock2Desc.h"

class ClassDesc2;

// The multi-texture map's one block ("params", rollout "Parameters", dialog 114): the map list,
// the colour adjustments, the randomisation and the filtering pushed to its bitmaps.
namespace varionmap {

// The block's rows in declaration order, for a library that shows them with its own texts.
std::vector<ParamDef> VarionParamRows();
ParamBlockHeader VarionBlockHeader();

class VarionMainDesc : public ParamBlockDesc2 {
 public:
  explicit VarionMainDesc(ClassDesc2* owner);
};

}  // namespace varionmap
