#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "maps/LibraryModule.h"
#include "maps/gradient/GradientParams.h"
#include "maps/gradient/KeyLists.h"
#include "maps/gradient/ZelkanGradient.h"
#include "maps/gradient/ZelkanGradientClassDesc.h"
#include "resources/FrameStrings.h"
#include "resources/GradientStrings.h"
#include "resources/MappingStrings.h"
#include "sdk/CoreInterface.h"
#include "sdk/ParamBlock2.h"
#include "sdk/Reference.h"
#include "sdk/StringTable.h"
#include "tests/maps/gradient/FixedMap.h"
#include "tests/support/TestShadeContext.h"

namespace gradienttest {

using namespace gradientmap;

inline HINSTANCE Module() {
  static char tag;
  return &tag;
}

// The library's module, attached, with the strings of the frame, the mapping and the gradient.
inline void AttachLibrary() {
  static const std::vector<StringResource> table = [] {
    std::vector<StringResource> all(FrameStrings().begin(), FrameStrings().end());
    all.insert(all.end(), MappingStrings().begin(), MappingStrings().end());
    all.insert(all.end(), GradientStrings().begin(), GradientStrings().end());
    return all;
  }();
  RegisterModuleStrings(Module(), table);
  AttachLibraryModule(Module());
}

// A new gradient map held as the host holds it, and a shading point whose channel 1 the test
// sets (the default "Explicit Map Channel 2D" mapping reads it unturned).
class GradientMapTest : public ::testing::Test {
 protected:
  GradientMapTest() {
    AttachLibrary();
    GetCOREInterface()->SetTime(0);
    map = dynamic_cast<ZelkanGradient*>(GetZelkanGradientDesc()->Create(false));
    holder.Set(map);
  }

  IParamBlock2* Main() const { return map->Block(kMainBlock); }
  IParamBlock2* Curve() const { return map->Block(kCurveBlock); }

  void Update(TimeValue t = 0) {
    Interval valid = FOREVER;
    map->Update(t, valid);
  }
  TestShadeContext& At(float u, float v = 0.5f) {
    sc.SetUVW(1, Point3(u, v, 0.0f));
    return sc;
  }
  // Appends a stored key (position, colour, map) to the lists.
  void AddStored(float position, const AColor& color, Texmap* keyMap = nullptr) {
    Main()->Append(kKeyMaps, keyMap);
    Main()->Append(kKeyColors, color);
    Main()->Append(kKeyPositions, position);
  }
  std::vector<float> StoredPositions() const {
    std::vector<float> out;
    for (int i = 0; i < Main()->Count(p_positions); ++i) {
      out.push_back(Main()->GetFloat(p_positions, 0, i));
    }
    return out;
  }

  ReferenceHolder holder;
  ZelkanGradient* map = nullptr;
  TestShadeContext sc;
};

inline AColor Grey(float v) { return AColor(v, v, v, 1.0f); }

inline void ExpectColorNear(const AColor& actual, const AColor& expected, float tol = 1e-6f) {
  EXPECT_NEAR(actual.r, expected.r, tol);
  EXPECT_NEAR(actual.g, expected.g, tol);
  EXPECT_NEAR(actual.b, expected.b, tol);
  EXPECT_NEAR(actual.a, expected.a, tol);
}

}  // namespace gradienttest
