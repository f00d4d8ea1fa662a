#include "maps/tile/pattern/TileEval.h"

#include <cstddef>
#include <limits>

#include "maps/tile/pattern/FindCell.h"
#include "maps/tile/pattern/Herringbone.h"
#include "maps/tile/pattern/Narrow.h"
#include "maps/tile/pattern/TileEdge.h"
#include "maps/tile/pattern/TileUVW.h"
#include "noise/NoiseLib.h"

namespace tilemap {
namespace {

constexpr double kRowSeed = 3.14;

// Half a gap, varied along the side at coordinate side when the variation is on.
float halfGap(float side, float half, float variation, bool on, float seed) {
  if (!on) return half;
  const float n = NoiseLib::simplexNoise1D(narrowToFloat(side * 31.4 + seed));
  return half * (1.0f + n * variation);
}

bool hasExtent(float size) { return size > 0.0f && size <= std::numeric_limits<float>::max(); }

// (row counter - 101) * 1000 + column counter, wrapping around like 32-bit arithmetic.
int32_t patternTileId(int rowCounter, int columnCounter) {
  const uint32_t id =
      (static_cast<uint32_t>(rowCounter) - 101u) * 1000u + static_cast<uint32_t>(columnCounter);
  return static_cast<int32_t>(id);
}

}  // namespace

TilePoint tileAt(const Point3& p, const TileParams& params) {
  return params.style == kStyleHerringbone ? tileInHerringbone(p, params)
                                           : tileInPattern(p, params);
}

TilePoint tileInPattern(const Point3& p, const TileParams& params) {
  const BondPattern* pattern = params.pattern;
  if (pattern == nullptr) return {};
  const Cell row = findCell(p.y, pattern->totalHeight, pattern->heights, params.tileheight,
                            params.tileHeightVar, kRowSeed);
  if (row.index < 0 || static_cast<std::size_t>(row.index) >= pattern->rows.size()) return {};
  const PatternRow& course = pattern->rows[static_cast<std::size_t>(row.index)];

  float shift = params.tileWidth * course.offset;
  if (shift < 0.0f) shift *= -static_cast<float>(row.counter);
  const Cell column = findCell(p.x + shift, course.rowWidth, course.widths, params.tileWidth,
                               params.tileWidthVar, row.start * 1.325 + 31.41213);
  if (column.index < 0) return {};

  const TileBounds bounds{column.start - shift, column.end - shift, row.start, row.end};
  return evalTile(p, bounds, params, patternTileId(row.counter, column.counter), false);
}

TilePoint evalTile(const Point3& p, const TileBounds& bounds, const TileParams& params, int32_t id,
                   bool turned) {
  // The one answer of every path, written in place: the gap until p is found on the tile.
  TilePoint result;
  const float hw = params.edgeWidth * 0.5f;
  const float hh = params.edgeheight * 0.5f;
  const float seed = static_cast<float>(id) * 1.23f + 0.1234f;

  // A turned tile lies with its long side up: the gap sizes swap sides with it.
  const float sideHalf = turned ? hh : hw;
  const float sideVar = turned ? params.edgeHeightVar : params.edgeWidthVar;
  const bool sideOn = turned ? params.edgeHeightVarOn : params.edgeWidthVarOn;
  const float endHalf = turned ? hw : hh;
  const float endVar = turned ? params.edgeWidthVar : params.edgeHeightVar;
  const bool endOn = turned ? params.edgeWidthVarOn : params.edgeHeightVarOn;

  TileBounds b = bounds;
  b.left += halfGap(bounds.left, sideHalf, sideVar, sideOn, seed);
  b.right -= halfGap(bounds.right, sideHalf, sideVar, sideOn, seed);
  b.bottom += halfGap(bounds.bottom, endHalf, endVar, endOn, seed);
  b.top -= halfGap(bounds.top, endHalf, endVar, endOn, seed);

  // Points on the shrunk border are inside. A tile shrunk to nothing has no inside, and neither
  // has one of infinite or undefined size, whose coordinates could not be told apart.
  const bool inside = p.x >= b.left && p.x <= b.right && p.y >= b.bottom && p.y <= b.top;
  const float width = b.right - b.left;
  const float height = b.top - b.bottom;
  if (!inside || !hasExtent(width) || !hasExtent(height)) return result;

  const EdgeResult edge = edgeFactor(p.x - b.left, p.y - b.bottom, width, height, params);
  if (edge.edge < 0.0f) return result;

  result.edge = edge.edge;
  result.id = id;
  result.uvw = edge.uvw;
  const float cx = b.left + width * 0.5f;
  const float cy = b.bottom + height * 0.5f;
  result.centre = Point3(cx, cy, p.z);
  if (!params.mapUV) return result;

  if (!turned) {
    result.uvw = tileUVW(p, b, params, id);
    return result;
  }
  const Point3 turnedPoint(cx - (p.y - cy), cy + (p.x - cx), p.z);
  const TileBounds turnedBounds{cx - (b.bottom - cy), cx - (b.top - cy), cy + (b.left - cx),
                                cy + (b.right - cx)};
  result.uvw = tileUVW(turnedPoint, turnedBounds, params, id);
  return result;
}

}  // namespace tilemap
