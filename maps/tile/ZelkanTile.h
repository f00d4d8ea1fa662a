#pragma once

#include "maps/tile/TileCache.h"
#include "maps/tile/pattern/BondPattern.h"
#include "shading/ZelkanTexmap.h"

// The tile texture map: the tile of the mapped, distorted and sized point, its colour 1 fading
// into colour 3 (or, with the edge lock, into the gap colour 2) towards the tile's border, and
// colour 2 in the gaps. The tile colours' sub-maps can see per-tile coordinates, the tile
// centre and the tile number through a context of their own. Two per-parameter maps scale the
// soften and the round radius per sample.
//
// Update caches the tile record and rebuilds the bond pattern; the evaluations read only that
// cache (and the frame's) and may run on any number of threads.
class ZelkanTile : public ZelkanTexmap {
 public:
  ZelkanTile();

  // Maps off give opaque black, cached nowhere; otherwise the frame's evaluation.
  AColor EvalColor(ShadeContext& sc) override;
  // Maps off give the zero vector; otherwise the tile's bump through the output filter, or in
  // the gap the gap colour's bump as its map gives it.
  Point3 EvalNormalPerturb(ShadeContext& sc) override;

  void EnableControls() override;

  const tilemap::BondPattern& Pattern() const { return pattern_; }
  const tilemap::TileCache& Cache() const { return cache_; }

 protected:
  void ReadParams(TimeValue t, Interval& valid) override;
  bool Shade(ShadeContext& sc, AColor& c) override;
  // The tile's bump before the output filter; false, with n the gap's bump, when the point or
  // one of its bump samples lies in the gap.
  bool ShadeBump(ShadeContext& sc, Point3& n) override;
  ParamMap2UserDlgProc* NewMainDlgProc() override;

 private:
  // step(record) with the record of this sample's lookups: the one update made (with the
  // per-tile coordinates when published, else without) when no radius map is on, else a copy
  // of it with the radii scaled by their maps at sc. Only a radius map costs a copy.
  template <class Step>
  bool withSampleParams(ShadeContext& sc, bool published, const Step& step) const;
  // The rest of Shade and ShadeBump, with the record of the sample's lookups.
  bool shadeTile(ShadeContext& sc, const tilemap::TileParams& params, bool published,
                 AColor& c) const;
  bool bumpTile(ShadeContext& sc, const tilemap::TileParams& params, bool published,
                Point3& n) const;
  // Whether the tile colours are evaluated with a context of their own: some tile value is
  // published and one of their sub-maps (tileMap, fadeMap: null when absent or off) is there
  // to read it. Without a reader the tile's coordinates, centre and number go unused.
  bool publishesTo(Texmap* tileMap, Texmap* fadeMap) const;
  // params with the per-tile coordinates off, for lookups that read only the edge factor.
  static tilemap::TileParams withoutCoordinates(const tilemap::TileParams& params);
  // p distorted and divided by the size.
  Point3 patternPoint(ShadeContext& sc, Point3 p) const;
  // The colour slot tiles fade into: the gap colour with the edge lock, else colour 3.
  int fadeSlot() const;
  // The sub-map of colour slot i when it is assigned and on, else null.
  Texmap* slotMap(int i) const;
  // Colour slot i for bumps: the sub-map's mono value and bump when assigned and on, else the
  // colour's mean and no bump.
  void slotMonoBump(ShadeContext& sc, int i, float& mono, Point3& bump) const;
  // The gap colour's bump.
  Point3 gapBump(ShadeContext& sc) const;
  // The slope of the edge factor at p, in the form the mapping type asks for; false when a
  // sample lies in the gap.
  bool edgeSlope(ShadeContext& sc, const Point3& p, const Point3 basis[3], float e,
                 const tilemap::TileParams& params, Point3& slope) const;

  tilemap::TileCache cache_;
  tilemap::BondPattern pattern_;
  // The cached record pointing at pattern_, as samples without radius maps use it.
  tilemap::TileParams shaded_;
  // shaded_ with the per-tile coordinates off, for samples whose tile colours read none.
  tilemap::TileParams edgeOnly_;
};
