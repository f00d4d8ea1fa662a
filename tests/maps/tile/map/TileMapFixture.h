#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "maps/LibraryModule.h"
#include "maps/tile/TileIds.h"
#include "maps/tile/ZelkanTile.h"
#include "maps/tile/ZelkanTileClassDesc.h"
#include "maps/tile/pattern/BondPresets.h"
#include "maps/tile/pattern/TileEval.h"
#include "resources/FrameStrings.h"
#include "resources/MappingStrings.h"
#include "resources/NoiseStrings.h"
#include "resources/TileStrings.h"
#include "resources/WoodStrings.h"
#include "sdk/CoreInterface.h"
#include "sdk/ParamBlock2.h"
#include "sdk/Reference.h"
#include "sdk/StringTable.h"
#include "sdk/TextureOutput.h"
#include "shading/ParamWrite.h"
#include "shading/XYZBlock.h"
#include "tests/support/TestShadeContext.h"

namespace tiletest {

using namespace tilemap;

// The library's module, attached, with the strings of the frame, the mapping, the noise and
// wood maps (whose colour-slot and per-parameter map names the tile map shares) and the tile
// map.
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
    all.insert(all.end(), TileStrings().begin(), TileStrings().end());
    return all;
  }();
  RegisterModuleStrings(Module(), table);
  AttachLibraryModule(Module());
}

// The tile record of a new map, written out by hand: stretcher bond of 4 x 2 tiles with gaps of
// 0.1, "Round" soften 0.1, round corners 0.1, tile mapping off with "UV Fit", rotation "None"
// (up to 180 degrees), both flips, uniform scale and the tile number published.
inline TileParams NewMapParams(const BondPattern& pattern) {
  TileParams p;
  p.style = 3;
  p.tileWidth = 4.0f;
  p.tileheight = 2.0f;
  p.edgeWidth = 0.1f;
  p.edgeheight = 0.1f;
  p.roundCorners = true;
  p.soften = kSoftenRound;
  p.softenRadius = 0.1f;
  p.roundRadius = 0.1f;
  p.pattern = &pattern;
  p.maxTileWidth = 4.0f;
  p.maxTileHeight = 2.0f;
  p.mapUV = false;
  p.autoScale = kAutoScaleFit;
  p.uniformScale = true;
  p.rotation = kRotationNone;
  p.randRotation = 180.0f * 0.017453292f;
  p.flipX = true;
  p.flipY = true;
  p.centerMapping = false;
  p.publishId = true;
  return p;
}

// The stretcher bond, built from its text by hand.
inline BondPattern StretcherBond() {
  BondPattern pattern;
  setPatternText(pattern, "0, 1, 1 / 0.5, 1, 1");
  return pattern;
}

inline void ExpectColorNear(const AColor& actual, const AColor& expected, float tolerance = 1e-6f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

inline void ExpectPointNear(const Point3& actual, const Point3& expected, float tolerance = 1e-6f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A new tile map held as the host holds it, and a shading context whose channel 1 (the point
// the default "Explicit Map Channel Real world" mapping reads, at size 1) is set by At.
class TileMapFixture : public ::testing::Test {
 protected:
  TileMapFixture() {
    AttachLibrary();
    GetCOREInterface()->SetTime(0);
    map = dynamic_cast<ZelkanTile*>(GetZelkanTileDesc()->Create(false));
    holder.Set(map);
  }

  IParamBlock2* Main() const { return map->Block(kMainBlock); }
  IParamBlock2* Coords() const { return map->Block(kCoordBlock); }
  IParamBlock2* ParamMaps() const { return map->Block(kParamMapBlock); }
  IParamBlock2* OutputBlock() const { return map->Output()->Block(); }

  void Set(ParamID id, const ParamDefault& value) {
    ASSERT_TRUE(WriteParam(*Main(), id, 0, value)) << id;
  }

  void Update(TimeValue t = 0) {
    Interval valid = FOREVER;
    map->Update(t, valid);
  }

  TestShadeContext& At(const Point3& p) {
    sc.SetUVW(1, p);
    return sc;
  }

  AColor ColorAt(const Point3& p) { return map->EvalColor(At(p)); }
  Point3 BumpAt(const Point3& p) { return map->EvalNormalPerturb(At(p)); }

  ReferenceHolder holder;
  ZelkanTile* map = nullptr;
  TestShadeContext sc;
};

}  // namespace tiletest
