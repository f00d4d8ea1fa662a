#pragma once

#include "sdk/ParamBlock2Desc.h"

class ClassDesc2;

// The distortion map's main block ("Parameters", dialog 106): the three sub-maps, the
// strength and the on switch. The coordinate block is the shared one (XYZ_Desc).
namespace distortionmap {

class DistortionMainDesc : public ParamBlockDesc2 {
 public:
  explicit DistortionMainDesc(ClassDesc2* owner);
};

}  // namespace distortionmap
