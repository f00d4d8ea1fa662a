#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "maps/LibraryModule.h"
#include "maps/distortion/DistortionParams.h"
#include "maps/distortion/ZelkanDistortion.h"
#include "maps/distortion/ZelkanDistortionClassDesc.h"
#include "resources/DistortionStrings.h"
#include "resources/FrameStrings.h"
#include "resources/MappingStrings.h"
#include "resources/NoiseStrings.h"
#include "sdk/CoreInterface.h"
#include "sdk/ParamBlock2.h"
#include "sdk/Reference.h"
#include "sdk/StringTable.h"
#include "shading/XYZBlock.h"
#include "tests/maps/distortion/ProbeMaps.h"
#include "tests/support/TestShadeContext.h"

namespace distortiontest {

using namespace distortionmap;

// The library's module, attached, with the strings the distortion map shows.
inline HINSTANCE Module() {
  static char tag;
  return &tag;
}

inline void AttachLibrary() {
  static const std::vector<StringResource> table = [] {
    std::vector<StringResource> all;
    for (auto strings : {FrameStrings(), MappingStrings(), NoiseStrings(), DistortionStrings()}) {
      all.insert(all.end(), strings.begin(), strings.end());
    }
    return all;
  }();
  RegisterModuleStrings(Module(), table);
  AttachLibraryModule(Module());
}

// A new distortion map held as the host holds it, and a shading context.
class DistortionFixture : public ::testing::Test {
 protected:
  DistortionFixture() {
    AttachLibrary();
    GetCOREInterface()->SetTime(0);
    map = dynamic_cast<ZelkanDistortion*>(GetZelkanDistortionDesc()->Create(false));
    holder.Set(map);
  }

  IParamBlock2* Main() const { return map->Block(kMainBlock); }
  IParamBlock2* Coords() const { return map->Block(kCoordBlock); }

  void Update(TimeValue t = 0) {
    Interval valid = FOREVER;
    map->Update(t, valid);
  }

  // Puts sub-map m in slot and answers it.
  template <class M>
  M* Assign(int slot, M* m) {
    map->SetSubTexmap(slot, m);
    return m;
  }

  // Distortion on with strength s.
  void Distort(float s) {
    Main()->SetValue(p_useDistortion, 0, true);
    Main()->SetValue(p_distortionStr, 0, s);
  }

  ReferenceHolder holder;
  ZelkanDistortion* map = nullptr;
  TestShadeContext sc;
};

}  // namespace distortiontest
