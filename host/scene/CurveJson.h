#pragma once

#include <string>

#include "host/scene/FrameTiming.h"
#include "host/scene/JsonInput.h"

class ICurveCtl;
class Texmap;

namespace zelkan::host {

// Curves hold at most this many points each.
inline constexpr size_t kMaxCurvePoints = 1000;
// Point coordinates and handles lie within -kCurveValueLimit..kCurveValueLimit: a thousand times
// the curve's unit range, so that what the curve gives is a value its map can still mix colours
// by without leaving the floats.
inline constexpr float kCurveValueLimit = 1000.0f;

// The curve control a map holds among its references, or nullptr.
ICurveCtl* curveControlOf(Texmap& map);

// The "curves" member of a map: one array of points per curve of the control, each point
//   [x, y]                                   a corner with straight segments, or
//   {"p": [x, y], "in": [dx, dy], "out": [dx, dy], "bezier": true|false, "corner": true|false}
// at least two points, x rising strictly and within the control's X range, every coordinate
// within kCurveValueLimit. A point that moves is a key list (CurveKeysJson.h), its frames
// mapped to time by timing.
void readCurves(ICurveCtl& control, const Json& value, const std::string& path, const JsonInput& in,
                const FrameTiming& timing);

Json writeCurves(ICurveCtl& control, const FrameTiming& timing);

}  // namespace zelkan::host
