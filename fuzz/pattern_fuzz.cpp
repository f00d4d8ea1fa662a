// The tile map's bond pattern text: the input is parsed the way the map rebuilds its pattern,
// then tiles are looked up on a grid of points and at extreme coordinates, under settings that
// take every path of the lookup.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "maps/tile/pattern/BondPattern.h"
#include "maps/tile/pattern/TileEval.h"

namespace {

using tilemap::BondPattern;
using tilemap::TileParams;

// The map's default sizes.
TileParams plainSettings(const BondPattern& pattern) {
  TileParams params;
  params.pattern = &pattern;
  params.tileWidth = 4.0f;
  params.tileheight = 2.0f;
  params.edgeWidth = 0.1f;
  params.edgeheight = 0.1f;
  params.maxTileWidth = params.tileWidth;
  params.maxTileHeight = params.tileheight;
  return params;
}

// Every variation at its largest, soft and round borders and random per-tile coordinates.
TileParams variedSettings(const BondPattern& pattern) {
  TileParams params = plainSettings(pattern);
  params.tileHeightVar = 0.5f;
  params.tileWidthVar = 0.5f;
  params.edgeHeightVar = 1.0f;
  params.edgeWidthVar = 1.0f;
  params.edgeWidthVarOn = true;
  params.edgeHeightVarOn = true;
  params.roundCorners = true;
  params.roundRadius = 0.3f;
  params.soften = tilemap::kSoftenSmooth;
  params.softenRadius = 0.1f;
  params.maxTileWidth = 2.0f * params.tileWidth;
  params.maxTileHeight = 2.0f * params.tileheight;
  params.mapUV = true;
  params.autoScale = tilemap::kAutoScaleNormalizedKeepAspect;
  params.randOffsetX = params.randOffsetY = 1.0f;
  params.randScaleX = params.randScaleY = 1.0f;
  params.randScaleOn = params.randOffsetOn = true;
  params.rotation = tilemap::kRotationRandom;
  params.randRotation = 3.1415927f;
  params.flipX = params.flipY = true;
  return params;
}

// The largest sizes the map's parameters take, without gaps.
TileParams hugeSettings(const BondPattern& pattern) {
  TileParams params = plainSettings(pattern);
  params.tileWidth = params.tileheight = 1e6f;
  params.edgeWidth = params.edgeheight = 0.0f;
  params.maxTileWidth = params.maxTileHeight = 1e6f;
  params.mapUV = true;
  params.autoScale = tilemap::kAutoScaleFit;
  return params;
}

std::vector<float> extremeCoordinates() {
  constexpr float kMax = std::numeric_limits<float>::max();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  return {0.0f,
          -0.0f,
          1e-30f,
          -1e-30f,
          std::numeric_limits<float>::denorm_min(),
          1e10f,
          -1e10f,
          2147483648.0f,
          -2147483648.0f,
          1e30f,
          -1e30f,
          kMax,
          -kMax,
          kInf,
          -kInf,
          std::numeric_limits<float>::quiet_NaN()};
}

void lookUp(const TileParams& params) {
  for (int i = -8; i <= 8; ++i) {
    for (int j = -8; j <= 8; ++j) {
      tilemap::tileAt(Point3(i * 0.73f + 0.01f, j * 0.41f + 0.02f, 0.5f), params);
    }
  }
  const std::vector<float> extremes = extremeCoordinates();
  for (const float x : extremes) {
    for (const float y : extremes) tilemap::tileAt(Point3(x, y, x), params);
    tilemap::tileAt(Point3(x, 0.3f, 0.0f), params);
    tilemap::tileAt(Point3(0.3f, x, 0.0f), params);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BondPattern pattern;
  tilemap::setPatternText(pattern, std::string_view(reinterpret_cast<const char*>(data), size));
  lookUp(plainSettings(pattern));
  lookUp(variedSettings(pattern));
  lookUp(hugeSettings(pattern));
  return 0;
}
