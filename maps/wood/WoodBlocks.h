#pragma once

#include <span>

#include "sdk/ParamBlock2Desc.h"

class ClassDesc2;

// The wood map's own blocks: the main block ("Parameters", dialog 102) and the block of the
// sixteen per-parameter maps ("Map parameters", dialog 105). The coordinate and curve blocks
// are the shared ones (XYZ_Desc, ZelkanCurveDesc).
namespace woodmap {

// The main block's rows in declaration order; reset writes their defaults.
std::span<const ParamDef> WoodMainParams();

class WoodMainDesc : public ParamBlockDesc2 {
 public:
  explicit WoodMainDesc(ClassDesc2* owner);
};

class WoodParamMapDesc : public ParamBlockDesc2 {
 public:
  explicit WoodParamMapDesc(ClassDesc2* owner);
};

}  // namespace woodmap
