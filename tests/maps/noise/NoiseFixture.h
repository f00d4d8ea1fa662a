#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "maps/LibraryModule.h"
#include "maps/noise/NoiseParams.h"
#include "maps/noise/ZelkanNoise.h"
#include "maps/noise/ZelkanNoiseClassDesc.h"
#include "noise/NoiseLib.h"
#include "resources/FrameStrings.h"
#include "resources/MappingStrings.h"
#include "resources/NoiseStrings.h"
#include "sdk/CoreInterface.h"
#include "sdk/ParamBlock2.h"
#include "sdk/Reference.h"
#include "sdk/StringTable.h"
#include "tests/support/TestShadeContext.h"

namespace noisetest {

using namespace noisemap;
using NoiseLib::NoiseSettings;

// The library's module, attached, with the strings of the frame, the mapping and the noise map.
inline HINSTANCE Module() {
  static char tag;
  return &tag;
}

inline void AttachLibrary() {
  static const std::vector<StringResource> table = [] {
    std::vector<StringResource> all(FrameStrings().begin(), FrameStrings().end());
    all.insert(all.end(), MappingStrings().begin(), MappingStrings().end());
    all.insert(all.end(), NoiseStrings().begin(), NoiseStrings().end());
    return all;
  }();
  RegisterModuleStrings(Module(), table);
  AttachLibraryModule(Module());
}

// The settings of a new map, written out by hand.
inline NoiseSettings NewMapSettings() {
  NoiseSettings s;
  s.noiseFunction = NoiseLib::Perlin3D;
  s.fractalType = NoiseLib::None;
  s.worleyDistance = NoiseLib::Linear;
  s.phase = 0.0f;
  s.worleySpread = 3.0f;
  s.wF1 = 1.0f;
  s.wF2 = 0.0f;
  s.wF3 = 0.0f;
  s.wF4 = 0.0f;
  s.levels = 3.0f;
  s.fractalH = 0.5f;
  s.fractalLacunarity = 2.0f;
  s.fractalOffset = 0.0f;
  s.fractalGain = 5.0f;
  s.thresholdLow = 0.0f;
  s.thresholdHigh = 1.0f;
  return s;
}

// Shading points spread over several lattice cells of a map of size 25.
inline std::vector<Point3> SamplePoints(int count = 40) {
  std::vector<Point3> points;
  for (int i = 0; i < count; ++i) {
    const float f = static_cast<float>(i);
    points.emplace_back(f * 3.7f - 60.0f, f * 1.3f + 5.5f, 40.0f - f * 2.9f);
  }
  return points;
}

// A new noise map held as the host holds it, and a shading context whose object-space point
// (the point the default "Object XYZ" mapping reads) is set by At. The context takes the
// plain, unfiltered path unless a test asks for filtering.
class NoiseFixture : public ::testing::Test {
 protected:
  NoiseFixture() {
    AttachLibrary();
    GetCOREInterface()->SetTime(0);
    map = dynamic_cast<ZelkanNoise*>(GetZelkanNoiseDesc()->Create(false));
    holder.Set(map);
    sc.filterMaps = false;
  }

  IParamBlock2* Main() const { return map->Block(kMainBlock); }
  IParamBlock2* Coords() const { return map->Block(kCoordBlock); }
  IParamBlock2* Curve() const { return map->Block(kCurveBlock); }
  IParamBlock2* ParamMaps() const { return map->Block(kParamMapBlock); }

  void Update(TimeValue t = 0) {
    Interval valid = FOREVER;
    map->Update(t, valid);
  }

  TestShadeContext& At(const Point3& p) {
    sc.SetP(p);
    return sc;
  }

  ReferenceHolder holder;
  ZelkanNoise* map = nullptr;
  TestShadeContext sc;
};

}  // namespace noisetest
