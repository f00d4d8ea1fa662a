#pragma once

#include <functional>
#include <string>

#include "host/scene/FrameTiming.h"
#include "host/scene/JsonInput.h"
#include "sdk/Point2.h"

class ICurve;
struct CurvePoint;

namespace zelkan::host {

// Reads one point of a curve: [x, y] or {"p": ..., "in": ..., "out": ..., "bezier", "corner"}.
using CurvePointReader = std::function<CurvePoint(const Json& value, const std::string& path)>;

// True when some point of a curve's points is a key list.
bool hasMovingPoint(const Json& points);

// Sets a curve from points of which some move: {"keys": [[frame, PLACE], [frame, PLACE,
// interpolation], ...], "bezier": b, "corner": b}, each PLACE [x, y] or {"p": [x, y], "in":
// [dx, dy], "out": [dx, dy]}; the other points as readPoint reads them. At the time of every
// key each x must lie within xRange (rangeText names it) and rise from point to point.
void readMovingCurve(ICurve& curve, const Point2& xRange, const std::string& rangeText,
                     const Json& points, const std::string& path, const JsonInput& in,
                     const FrameTiming& timing, const CurvePointReader& readPoint);

// Point i of curve in the form readMovingCurve takes, when it moves; null when it holds still.
Json movingPointJson(const ICurve& curve, int i, const FrameTiming& timing);

}  // namespace zelkan::host
