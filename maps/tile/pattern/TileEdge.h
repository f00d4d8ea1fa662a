#pragma once

#include <algorithm>
#include <cmath>

#include "maps/tile/pattern/TileParams.h"
#include "sdk/Point3.h"

// The edge factor of a point on a tile: soft borders and round corners.
namespace tilemap {

// The fall-off at distance e from the border with radius s: "Linear" e/s, "Round"
// sqrt(1 - (1 - e/s)^2), "Smooth" the clamped smooth step; 1 for "None" and unknown types.
inline float softenProfile(float e, float s, int type) {
  const float t = e / s;
  switch (type) {
    case kSoftenLinear:
      return t;
    case kSoftenRound:
      return std::sqrt(1.0f - (1.0f - t) * (1.0f - t));
    case kSoftenSmooth:
      if (t < 0.0f) return 0.0f;
      if (t > 1.0f) return 1.0f;
      return (3.0f - 2.0f * t) * t * t;
    default:
      return 1.0f;
  }
}

struct EdgeResult {
  float edge = kGapEdge;  // kGapEdge: cut away by a round corner
  Point3 uvw;             // (x / w, y / h, 0)
};

// The edge factor at (x, y), measured from the lower-left corner of a tile of width w and
// height h (both above 0), with the soften and round-corner settings of params. Inline: the
// tile lookup asks it once per point on a tile and keeps the answer in registers.
[[gnu::always_inline]] inline EdgeResult edgeFactor(float x, float y, float w, float h,
                                                    const TileParams& params) {
  EdgeResult result;
  result.uvw = Point3(x / w, y / h, 0.0f);
  const float s = params.softenRadius;

  if (params.roundCorners) {
    const float r = params.roundRadius;
    const bool left = x < r;
    const bool right = !left && x > w - r;
    const bool bottom = y < r;
    const bool top = !bottom && y > h - r;
    if ((left || right) && (bottom || top)) {
      const float dx = left ? r - x : (w - x) - r;
      const float dy = bottom ? r - y : (h - y) - r;
      const float d2 = dx * dx + dy * dy;
      if (d2 > r * r) return result;
      const float e = r - std::sqrt(d2);
      if (params.soften > kSoftenNone && e < s) {
        result.edge = softenProfile(e, s, params.soften);
        return result;
      }
    }
  }

  result.edge = 1.0f;
  if (params.soften == kSoftenNone) return result;

  float dx = x;
  bool nearVertical = x < s;
  if (!nearVertical && x > w - s) {
    nearVertical = true;
    dx = w - x;
  }
  if (y < s) {
    result.edge = softenProfile(nearVertical ? std::min(dx, y) : y, s, params.soften);
  } else if (y > h - s) {
    result.edge = softenProfile(nearVertical ? std::min(dx, h - y) : h - y, s, params.soften);
  } else if (nearVertical) {
    result.edge = softenProfile(dx, s, params.soften);
  }
  return result;
}

}  // namespace tilemap
