#include "shading/XYZTile.h"

#include <cmath>

bool TileCoord(int mode, float& v) {
  switch (mode) {
    case kTileStretch:
      // Written so that not-a-number lands on 0 too.
      if (!(v >= 0.0f)) {
        v = 0.0f;
      } else if (v > 1.0f) {
        v = 1.0f;
      }
      return true;
    case kTileTile:
      v -= std::trunc(v);
      if (v < 0.0f) v += 1.0f;
      return true;
    case kTileMirror: {
      v = std::fabs(v);
      const float c = std::trunc(v);
      // The parity test stays in floating point: converting a huge or infinite c to an integer
      // would be undefined.
      const bool odd = std::fmod(c, 2.0f) != 0.0f;
      v = odd ? 1.0f - (v - c) : v - c;
      return true;
    }
    case kTileNone:
      return v >= 0.0f && v <= 1.0f;
    default:
      return true;
  }
}
