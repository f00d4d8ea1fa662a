#pragma once

#include "sdk/ParamBlock2Desc.h"

class ClassDesc2;

// The standalone library's block of the multi-texture map: the block of the map itself, shown
// in rollout dialog 101 with the library's own texts and the seed spinner 1508/1509.
class VarionLibraryBlockDesc : public ParamBlockDesc2 {
 public:
  static constexpr int kDialog = 101;

  explicit VarionLibraryBlockDesc(ClassDesc2* owner);
};
