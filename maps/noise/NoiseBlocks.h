#pragma once

#include "sdk/ParamBlock2Desc.h"

class ClassDesc2;

// The noise map's own blocks: the main block ("Parameters", dialog 101) and the block of the
// fourteen per-parameter maps ("Map parameters", dialog 108). The coordinate and curve blocks
// are the shared ones (XYZ_Desc, ZelkanCurveDesc).
namespace noisemap {

class NoiseMainDesc : public ParamBlockDesc2 {
 public:
  explicit NoiseMainDesc(ClassDesc2* owner);
};

class NoiseParamMapDesc : public ParamBlockDesc2 {
 public:
  explicit NoiseParamMapDesc(ClassDesc2* owner);
};

}  // namespace noisemap
