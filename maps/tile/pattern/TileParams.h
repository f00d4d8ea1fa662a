#pragma once

#include <cstdint>

#include "maps/tile/pattern/BondPattern.h"
#include "sdk/Point3.h"

// The records the tile lookup works on: the settings of one evaluation, a tile's rectangle and
// the answer for one point.
namespace tilemap {

// "style": Custom takes the pattern from the map's pattern text.
inline constexpr int kStyleCustom = 0;
inline constexpr int kStyleHerringbone = 1;

// "soften": how the edge factor falls off towards a tile's border.
enum Soften : int { kSoftenNone = 0, kSoftenLinear = 1, kSoftenRound = 2, kSoftenSmooth = 3 };

// "pb_auto": what the per-tile coordinates are divided by.
enum AutoScale : int {
  kAutoScaleNone = 0,
  kAutoScaleUV = 1,
  kAutoScaleFit = 2,
  kAutoScaleFitKeepAspect = 3,
  kAutoScaleNormalized = 4,
  kAutoScaleNormalizedKeepAspect = 5,
};

// "rotUV": how each tile's coordinates are turned.
enum Rotation : int {
  kRotationNone = 0,
  kRotation180 = 1,
  kRotation90 = 2,
  kRotationRandom = 3,
};

// Settings of one evaluation, derived from the map's parameters at update and copied per
// sample, so that the two radii can follow their maps.
struct TileParams {
  int style = 0;               // kStyleHerringbone, or the bond pattern for any other value
  float tileheight = 0.0f;     // unit of row heights
  float tileWidth = 0.0f;      // unit of offsets and widths; the long side in herringbone
  float edgeheight = 0.0f;     // full gap along top and bottom sides
  float edgeWidth = 0.0f;      // full gap along left and right sides
  float tileHeightVar = 0.0f;  // joint variation of rows, 0..0.5
  float tileWidthVar = 0.0f;   // joint variation of tiles in a row, 0..0.5
  float edgeHeightVar = 0.0f;  // gap variation, 0..1
  float edgeWidthVar = 0.0f;
  bool edgeWidthVarOn = false;
  bool edgeHeightVarOn = false;
  bool roundCorners = false;
  int soften = kSoftenNone;
  float softenRadius = 0.0f;
  float roundRadius = 0.0f;
  const BondPattern* pattern = nullptr;  // no pattern: every point is in the gap
  float maxTileHeight = 0.0f;            // sizes the normalised auto scales divide by
  float maxTileWidth = 0.0f;

  // Per-tile coordinates.
  bool mapUV = false;
  int autoScale = kAutoScaleNone;
  float randOffsetX = 0.0f;  // largest random shift along u and v
  float randOffsetY = 0.0f;
  float randScaleX = 0.0f;  // largest random enlargement along u and v, as a fraction
  float randScaleY = 0.0f;
  bool uniformScale = false;  // one scale draw for both axes, with the X amount
  bool randScaleOn = false;
  bool randOffsetOn = false;
  int rotation = kRotationNone;
  float randRotation = 0.0f;  // largest random angle, radians
  bool flipX = false;
  bool flipY = false;

  // What the tile colours' sub-maps are given.
  bool centerMapping = false;  // the tile centre on its channel
  bool publishId = false;      // the tile number on channel 99
};

// A tile's rectangle in the pattern plane.
struct TileBounds {
  float left = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float top = 0.0f;
};

inline constexpr float kGapEdge = -1.0f;

// Which tile a point lies on. With edge kGapEdge the point is in the gap and nothing else is
// meaningful.
struct TilePoint {
  Point3 centre;          // tile centre (x, y) and the point's z
  Point3 uvw;             // the point on the shrunk tile, 0..1, or the per-tile coordinates
  float edge = kGapEdge;  // 1 on the open face, falling towards the border; kGapEdge: gap
  int32_t id = 0;         // tile number
};

}  // namespace tilemap
