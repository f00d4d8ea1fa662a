#pragma once

#include "sdk/ParamBlock2Desc.h"

class ClassDesc2;

// The gradient map's main block ("params", rollout 109). The coordinate and curve blocks are
// the shared ones (XYZ_Desc, ZelkanCurveDesc).
namespace gradientmap {

class GradientMainDesc : public ParamBlockDesc2 {
 public:
  explicit GradientMainDesc(ClassDesc2* owner);
};

}  // namespace gradientmap
