#include "maps/tile/TileCache.h"

#include <algorithm>
#include <variant>

#include "maps/tile/TileIds.h"
#include "maps/tile/pattern/BondPresets.h"
#include "sdk/ParamBlock2.h"

namespace tilemap {
namespace {

// A main-block parameter and the cached field update copies it into.
struct CacheRead {
  ParamID id;
  std::variant<float TileCache::*, int TileCache::*, bool TileCache::*> field;
};

// In the order update reads them.
// clang-format off
constexpr CacheRead kCacheReads[] = {
    {p_map1Enabled, &TileCache::map1Enabled},
    {p_map2Enabled, &TileCache::map2Enabled},
    {p_map3Enabled, &TileCache::map3Enabled},
    {p_size, &TileCache::size},
    {p_style, &TileCache::style},
    {p_tileWidth, &TileCache::tileWidth},
    {p_tileheight, &TileCache::tileheight},
    {p_edgeWidth, &TileCache::edgeWidth},
    {p_edgeheight, &TileCache::edgeheight},
    {p_tileWidth2, &TileCache::tileWidthVar},
    {p_tileheight2, &TileCache::tileHeightVar},
    {p_edgeWidth2, &TileCache::edgeWidthVar},
    {p_edgeheight2, &TileCache::edgeHeightVar},
    {p_soften, &TileCache::soften},
    {p_softenRad, &TileCache::softenRadius},
    {p_round, &TileCache::roundCorners},
    {p_roundRad, &TileCache::roundRadius},
    {p_lockEdge, &TileCache::lockEdge},
    {p_auto, &TileCache::autoScale},
    {p_mapUV, &TileCache::mapUV},
    {p_rotUV, &TileCache::rotation},
    {p_uvChannel, &TileCache::uvChannel},
    {p_randRot, &TileCache::randRotation},
    {p_randX, &TileCache::randOffsetX},
    {p_randY, &TileCache::randOffsetY},
    {p_randSX, &TileCache::randScaleX},
    {p_randSY, &TileCache::randScaleY},
    {p_lock, &TileCache::uniformScale},
    {p_flipX, &TileCache::flipX},
    {p_flipY, &TileCache::flipY},
    {p_randZ, &TileCache::publishId},
    {p_center, &TileCache::centerMapping},
    {p_centerChannel, &TileCache::centerChannel},
};
// clang-format on

// Variations are entered in percent: a tile's joints move by up to half its size at 100 %, its
// gaps by up to their whole size.
constexpr float kTileVariationScale = 0.005f;
constexpr float kEdgeVariationScale = 0.01f;
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kMaxTileVariation = 0.5f;
constexpr float kMaxEdgeVariation = 1.0f;
// Amounts up to this switch a random change off.
constexpr float kOnThreshold = 0.0001f;

void derive(TileCache& c) {
  c.tileHeightVar = std::min(c.tileHeightVar * kTileVariationScale, kMaxTileVariation);
  c.tileWidthVar = std::min(c.tileWidthVar * kTileVariationScale, kMaxTileVariation);
  c.edgeHeightVar = std::min(c.edgeHeightVar * kEdgeVariationScale, kMaxEdgeVariation);
  c.edgeWidthVar = std::min(c.edgeWidthVar * kEdgeVariationScale, kMaxEdgeVariation);
  c.randRotation *= kDegreesToRadians;
  if (c.style == kStyleHerringbone) {
    c.maxTileWidth = c.tileWidth;
    c.maxTileHeight = c.tileWidth * 0.5f;
  } else {
    c.maxTileHeight = (2.0f * c.tileHeightVar + 1.0f) * c.tileheight;
    c.maxTileWidth = (2.0f * c.tileWidthVar + 1.0f) * c.tileWidth;
  }
  c.edgeWidthVarOn = c.edgeWidthVar > kOnThreshold;
  c.edgeHeightVarOn = c.edgeHeightVar > kOnThreshold;
  c.randScaleOn = c.randScaleX > kOnThreshold || c.randScaleY > kOnThreshold;
  c.randOffsetOn = c.randOffsetX > kOnThreshold || c.randOffsetY > kOnThreshold;
}

// The first style of the named bonds; style s uses preset s - kFirstPresetStyle.
constexpr int kFirstPresetStyle = 2;

}  // namespace

TileCache ReadTileCache(IParamBlock2& main, TimeValue t, Interval& valid) {
  TileCache c;
  for (const CacheRead& read : kCacheReads) {
    std::visit([&](auto field) { main.GetValue(read.id, t, c.*field, valid); }, read.field);
  }
  derive(c);
  return c;
}

void RebuildPattern(BondPattern& pattern, int style, std::string_view text) {
  if (style == kStyleCustom) {
    setPatternText(pattern, text);
  } else if (style >= kFirstPresetStyle) {
    setPresetPattern(pattern, style - kFirstPresetStyle);
  }
}

}  // namespace tilemap
