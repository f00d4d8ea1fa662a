/*
 * Evaluates a tiled texture as colour and as bump. ReadParams fills the cache, the bond pattern
 * and two ready-made records, so it must run before samples are evaluated. Both evaluations then
 * take the same path: pick a record, scale its radii if radius maps are in use, map and distort
 * the point, look up its tile, and blend the tile colour with the fade colour by the edge factor.
 * The bump also looks up neighbouring points to find how steeply that factor changes.
 */
#include "maps/tile/ZelkanTile.h"

#include <string>

#include "maps/tile/TileContext.h"
#include "maps/tile/TileControlStates.h"
#include "maps/tile/TileIds.h"
#include "maps/tile/TileTables.h"
#include "maps/tile/ZelkanTileDlgProc.h"
#include "maps/tile/pattern/TileEval.h"
#include "sdk/CoreInterface.h"
#include "sdk/ParamBlock2.h"
#include "sdk/ShadeContext.h"
#include "shading/XYZBlock.h"
#include "shading/ZelkanSC.h"

using namespace tilemap;

namespace {

// The finite-difference step in pattern units, and its single-precision reciprocal.
constexpr float kBumpStep = 0.001f;
constexpr float kBumpScale = 999.99994f;
// The frame's colour slots, in the order of the map's colour table.
constexpr int kTileColor = 0;
constexpr int kGapColor = 1;
constexpr int kFadeColor = 2;
// The per-parameter maps, in the order of the map's table.
constexpr int kSoftenRadiusMap = 0;
constexpr int kRoundRadiusMap = 1;

}  // namespace

ZelkanTile::ZelkanTile() : ZelkanTexmap(TileMapTables()) { Reset(); }

// The order matters: the pattern is rebuilt from the style just read into the cache, and edgeOnly_
// is copied from shaded_ after the pattern pointer is set, so both records point at this object's
// pattern_.
void ZelkanTile::ReadParams(TimeValue t, Interval& valid) {
  IParamBlock2* main = Block(kMainBlock);
  cache_ = ReadTileCache(*main, t, valid);
  std::string text;
  main->GetValue(p_pattern, t, text, valid);
  RebuildPattern(pattern_, cache_.style, text);
  shaded_ = cache_;
  shaded_.pattern = &pattern_;
  edgeOnly_ = shaded_;
  edgeOnly_.mapUV = false;
}

void ZelkanTile::EnableControls() {
  IParamBlock2* main = Block(kMainBlock);
  IParamMap2* rollout = OpenRollout(kMainBlock);
  // With the rollout closed there are no controls to update.
  if (!main || !rollout) return;
  const TimeValue t = GetCOREInterface()->GetTime();
  IParamBlock2* coords = Block(kCoordBlock);
  // The block's current value is preferred to the mapping type held by Mapping(), which serves
  // only when there is no coordinate block.
  const int mapType = coords ? coords->GetInt(xyz_map, t) : Mapping().MappingType();
  EnableTileControls(*rollout, *main, mapType, t);
}

ParamMap2UserDlgProc* ZelkanTile::NewMainDlgProc() { return new ZelkanTileDlgProc(this); }

// --- Evaluation ----------------------------------------------------------------------------

template <class Step>
bool ZelkanTile::withSampleParams(ShadeContext& sc, bool published, const Step& step) const {
  const TileParams& record = published ? shaded_ : edgeOnly_;
  if (!useParamMaps()) return step(record);
  // The shared record stays untouched; the scaled radii live in a local copy that lasts for this
  // one sample.
  TileParams params = record;
  params.softenRadius = ScaleByMap(sc, kSoftenRadiusMap, cache_.softenRadius);
  params.roundRadius = ScaleByMap(sc, kRoundRadiusMap, cache_.roundRadius);
  return step(params);
}

Point3 ZelkanTile::patternPoint(ShadeContext& sc, Point3 p) const {
  applyDistortion(sc, p);
  // The distortion acts before the division, so its offset shrinks with the size too: at size 2, a
  // point moved from x = 4 to x = 5 is looked up at 2.5.
  return p / cache_.size;
}

int ZelkanTile::fadeSlot() const { return cache_.lockEdge ? kGapColor : kFadeColor; }

bool ZelkanTile::publishesTo(Texmap* tileMap, Texmap* fadeMap) const {
  return Publishes(shaded_) && (tileMap || fadeMap);
}

TileParams ZelkanTile::withoutCoordinates(const TileParams& params) {
  TileParams copy = params;
  copy.mapUV = false;
  return copy;
}

Texmap* ZelkanTile::slotMap(int i) const {
  const bool on[] = {cache_.map1Enabled, cache_.map2Enabled, cache_.map3Enabled};
  return on[i] ? SubMap(i) : nullptr;
}

void ZelkanTile::slotMonoBump(ShadeContext& sc, int i, float& mono, Point3& bump) const {
  if (Texmap* map = slotMap(i)) {
    mono = map->EvalMono(sc);
    bump = map->EvalNormalPerturb(sc);
    return;
  }
  // Without its map on, the slot's colour is the cached colour itself.
  const AColor c = SlotColor(sc, i);
  // The mean of the channels stands in for the map's mono value: (0.9, 0.6, 0.3) gives about 0.6.
  mono = (c.r + c.g + c.b) * 0.33333334f;
  bump = Point3(0.0f, 0.0f, 0.0f);
}

Point3 ZelkanTile::gapBump(ShadeContext& sc) const {
  Texmap* map = slotMap(kGapColor);
  return map ? map->EvalNormalPerturb(sc) : Point3(0.0f, 0.0f, 0.0f);
}

// A point the mapping rejects (a "None" tile mode) is shaded where the mapping left it.
bool ZelkanTile::Shade(ShadeContext& sc, AColor& c) {
  const bool published = publishesTo(SlotMap(kTileColor), SlotMap(fadeSlot()));
  return withSampleParams(
      sc, published, [&](const TileParams& params) { return shadeTile(sc, params, published, c); });
}

bool ZelkanTile::shadeTile(ShadeContext& sc, const TileParams& params, bool published,
                           AColor& c) const {
  Point3 p;
  Mapping().GetPoint(sc, p);
  const TilePoint tile = tileAt(patternPoint(sc, p), params);
  // A factor this low marks the gap, where only the gap colour is evaluated, with the host's own
  // context because there are no tile values to publish.
  if (tile.edge < -0.5f) {
    c = SlotColor(sc, kGapColor);
    return true;
  }
  AColor c1, c2;
  if (published) {
    ZelkanSC tileContext(sc);
    prepareTileContext(tileContext, tile, params, cache_.uvChannel, cache_.centerChannel);
    c1 = SlotColor(tileContext, kTileColor);
    c2 = SlotColor(tileContext, fadeSlot());
  } else {
    c1 = SlotColor(sc, kTileColor);
    c2 = SlotColor(sc, fadeSlot());
  }
  // The edge factor is the tile colour's share: at 0.25 the result is a quarter tile colour and
  // three quarters fade colour.
  c = c1 * tile.edge + c2 * (1.0f - tile.edge);
  return true;
}

AColor ZelkanTile::EvalColor(ShadeContext& sc) {
  if (!sc.doMaps) return AColor(0.0f, 0.0f, 0.0f, 1.0f);
  // The qualified call names this class's Shade directly, bypassing virtual dispatch.
  return EvalFrame(sc, [this](ShadeContext& s, AColor& c) { return ZelkanTile::Shade(s, c); });
}

bool ZelkanTile::edgeSlope(ShadeContext& sc, const Point3& p, const Point3 basis[3], float e,
                           const TileParams& params, Point3& slope) const {
  // Channel mappings need two extra lookups, along the pattern's x and y, and the basis vectors
  // turn the two differences into a direction. Other mappings step along all three basis vectors.
  if (IsChannelMapping(Mapping().MappingType())) {
    const float eu = tileAt(p + Point3(kBumpStep, 0.0f, 0.0f), params).edge;
    const float ev = tileAt(p + Point3(0.0f, kBumpStep, 0.0f), params).edge;
    // A negative factor is the gap's mark, not a height, so a difference with it would give a
    // false, very steep slope.
    if (eu < 0.0f || ev < 0.0f) return false;
    slope = basis[0] * ((eu - e) * kBumpScale) + basis[1] * ((ev - e) * kBumpScale);
    return true;
  }
  Point3 g;
  for (int i = 0; i < 3; ++i) {
    const float ei = tileAt(p + basis[i] * kBumpStep, params).edge;
    if (ei < 0.0f) return false;
    // A rise from 0.5 to 0.501 over one step gives a slope of about 1.
    g[i] = (ei - e) * kBumpScale;
  }
  // The three differences form a gradient in object space; it is turned into the shading space
  // without scaling, and negated.
  slope = -sc.VectorFromNoScale(g, REF_OBJECT);
  return true;
}

bool ZelkanTile::ShadeBump(ShadeContext& sc, Point3& n) {
  const bool published = publishesTo(slotMap(kTileColor), slotMap(fadeSlot()));
  return withSampleParams(
      sc, published, [&](const TileParams& params) { return bumpTile(sc, params, published, n); });
}

bool ZelkanTile::bumpTile(ShadeContext& sc, const TileParams& params, bool published,
                          Point3& n) const {
  Point3 p, basis[3];
  Mapping().GetBump(sc, p, basis);
  p = patternPoint(sc, p);
  const TilePoint tile = tileAt(p, params);
  const float e = tile.edge;
  Point3 slope;
  // The neighbouring lookups need only the edge factor, so per-tile coordinates are switched off
  // for them. When they are already off, the record is passed on without a copy.
  const bool sloped =
      e >= 0.0f && (params.mapUV ? edgeSlope(sc, p, basis, e, withoutCoordinates(params), slope)
                                 : edgeSlope(sc, p, basis, e, params, slope));
  if (!sloped) {
    // The false result makes EvalNormalPerturb return this bump without the output filter.
    n = gapBump(sc);
    return false;
  }
  // The slope is later weighted by m2 - m1, so the border shows relief only where the two values
  // differ: with 0.4 and 0.4 it vanishes and just the sub-maps' own bumps remain.
  float m1 = 0.0f, m2 = 0.0f;
  Point3 b1, b2;
  if (published) {
    ZelkanSC tileContext(sc);
    prepareTileContext(tileContext, tile, params, cache_.uvChannel, cache_.centerChannel);
    slotMonoBump(tileContext, kTileColor, m1, b1);
    slotMonoBump(tileContext, fadeSlot(), m2, b2);
  } else {
    slotMonoBump(sc, kTileColor, m1, b1);
    slotMonoBump(sc, fadeSlot(), m2, b2);
  }
  // The sub-maps' bumps weigh as their colours do.
  n = slope * (m2 - m1) + b1 * e + b2 * (1.0f - e);
  return true;
}

Point3 ZelkanTile::EvalNormalPerturb(ShadeContext& sc) {
  if (!sc.doMaps) return Point3(0.0f, 0.0f, 0.0f);
  if (gbufID != 0) sc.SetGBufferID(gbufID);
  Point3 n;
  return ShadeBump(sc, n) ? Filter(n) : n;
}
