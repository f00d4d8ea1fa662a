#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "maps/LibraryModule.h"
#include "maps/wood/WoodIds.h"
#include "maps/wood/ZelkanWood.h"
#include "maps/wood/ZelkanWoodClassDesc.h"
#include "maps/wood/pattern/WoodGrain.h"
#include "maps/wood/pattern/WoodParams.h"
#include "maps/wood/pattern/WoodPattern.h"
#include "resources/FrameStrings.h"
#include "resources/MappingStrings.h"
#include "resources/NoiseStrings.h"
#include "resources/WoodStrings.h"
#include "sdk/CoreInterface.h"
#include "sdk/ParamBlock2.h"
#include "sdk/Reference.h"
#include "sdk/StringTable.h"
#include "shading/ParamWrite.h"
#include "tests/support/TestShadeContext.h"

namespace woodtest {

using namespace woodmap;

// The library's module, attached, with the strings of the frame, the mapping, the noise map
// (whose colour-slot and per-parameter map names the wood map shares) and the wood map.
inline HINSTANCE Module() {
  static char tag;
  return &tag;
}

inline void AttachLibrary() {
  static const std::vector<StringResource> table = [] {
    std::vector<StringResource> all(FrameStrings().begin(), FrameStrings().end());
    all.insert(all.end(), MappingStrings().begin(), MappingStrings().end());
    all.insert(all.end(), NoiseStrings().begin(), NoiseStrings().end());
    all.insert(all.end(), WoodStrings().begin(), WoodStrings().end());
    return all;
  }();
  RegisterModuleStrings(Module(), table);
  AttachLibraryModule(Module());
}

// The ring settings of a new map, written out by hand.
inline WoodParams NewMapParams() {
  WoodParams w;
  w.woodType = kRadialWood;
  w.randomSeed = 12.345f;
  w.samples = 4;
  w.treshLow = 0.3f;
  w.treshHigh = 1.0f;
  w.skew = 0.75f;
  w.widthVariation = 0.5f;
  w.gainVariation = 0.75f;
  w.trunkStr = 1.0f;
  w.trunkFreq = 0.04f;
  w.radialStr = 0.25f;
  w.radialFreq = 0.1f;
  w.radialZ = 0.01f;
  w.angleStr = 0.1f;
  w.angleFreq = 1.0f;
  w.angleRad = 15.0f;
  return w;
}

// The colours of a new map.
inline const AColor kColor1(0.768f, 0.568f, 0.25f, 1.0f);
inline const AColor kColor2(0.392f, 0.243f, 0.0f, 1.0f);
inline const AColor kColor3(0.549f, 0.337f, 0.0f, 1.0f);
inline constexpr float kNewSize = 3.0f;
inline constexpr float kNewGrainAmount = 0.2f;
inline constexpr float kNewGrainFrequency = 5.0f;

// Shading points across a dozen rings of a map of size 3.
inline std::vector<Point3> SamplePoints(int count = 300) {
  std::vector<Point3> points;
  for (int i = 0; i < count; ++i) {
    const float f = static_cast<float>(i);
    points.emplace_back(f * 0.13f - 19.0f, f * 0.071f - 3.0f, 7.0f - f * 0.093f);
  }
  return points;
}

// What the map's colour is, from the pattern functions: ring value w and grain g of the point
// divided by the size, colours mixed by w, the grain colour laid over them by g.
struct Expected {
  float rings = 0.0f;
  float grain = 0.0f;
  AColor color;
};

inline AColor Mix(const AColor& a, const AColor& b, float t) { return a * (1.0f - t) + b * t; }

inline Expected ExpectedColor(const Point3& P, const WoodParams& w, float size, float grainAmount,
                              float grainFrequency, bool grainOn, const AColor& c1,
                              const AColor& c2, const AColor& c3) {
  Expected e;
  Point3 p = P * (1.0f / size), q;
  e.rings = woodPattern(p, q, w);
  e.grain = grainOn ? woodGrain(q, grainAmount, grainFrequency) : 0.0f;
  e.color = Mix(c1, c2, e.rings) * (1.0f - e.grain) + c3 * e.grain;
  return e;
}

inline Expected NewMapColor(const Point3& P) {
  return ExpectedColor(P, NewMapParams(), kNewSize, kNewGrainAmount, kNewGrainFrequency, true,
                       kColor1, kColor2, kColor3);
}

inline void ExpectColorNear(const AColor& actual, const AColor& expected, float tolerance = 1e-6f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// A new wood map held as the host holds it, and a shading context whose point (the point the
// default "Object XYZ" mapping reads) is set by At. The context takes the plain, unfiltered
// path unless a test asks for filtering.
class WoodFixture : public ::testing::Test {
 protected:
  WoodFixture() {
    AttachLibrary();
    GetCOREInterface()->SetTime(0);
    map = dynamic_cast<ZelkanWood*>(GetZelkanWoodDesc()->Create(false));
    holder.Set(map);
    sc.filterMaps = false;
  }

  IParamBlock2* Main() const { return map->Block(kMainBlock); }
  IParamBlock2* Coords() const { return map->Block(kCoordBlock); }
  IParamBlock2* Curve() const { return map->Block(kCurveBlock); }
  IParamBlock2* ParamMaps() const { return map->Block(kParamMapBlock); }

  void Set(ParamID id, const ParamDefault& value) {
    ASSERT_TRUE(WriteParam(*Main(), id, 0, value)) << id;
  }

  void Update(TimeValue t = 0) {
    Interval valid = FOREVER;
    map->Update(t, valid);
  }

  TestShadeContext& At(const Point3& p) {
    sc.SetP(p);
    return sc;
  }

  ReferenceHolder holder;
  ZelkanWood* map = nullptr;
  TestShadeContext sc;
};

}  // namespace woodtest
