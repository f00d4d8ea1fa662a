/*
 * Reads a curve control's curves from JSON and writes them back, as one array of points per curve.
 * A point takes one of three forms: a plain [x, y] pair, an object with handles and flags, or a
 * moving point, which the curve key functions handle. Reading checks the shape, count, range and
 * order of the points and reports the JSON path of whatever fails. Writing picks the shortest form
 * that still holds the point.
 */
#include "host/scene/CurveJson.h"

#include <sstream>
#include <vector>

#include "host/scene/CurveKeysJson.h"
#include "sdk/CurveControl.h"
#include "sdk/Texmap.h"

namespace zelkan::host {
namespace {

Point2 readPair(const Json& value, const std::string& path, const JsonInput& in) {
  if (!value.is_array() || value.size() != 2) in.fail(path, "must be an array [x, y]");
  const double limit = kCurveValueLimit;
  return {float(in.numberIn(value[0], elementPath(path, 0), -limit, limit)),
          float(in.numberIn(value[1], elementPath(path, 1), -limit, limit))};
}

Json pairJson(const Point2& p) { return Json::array({floatJson(p.x), floatJson(p.y)}); }

// A pair sets the position alone and keeps CurvePoint's defaults for the rest. An object starts
// from no flags: corner is on unless given as false, bezier is off unless given as true. So {"p":
// [0.5, 1], "bezier": true} has both flags.
CurvePoint readPoint(const Json& value, const std::string& path, const JsonInput& in) {
  CurvePoint point;
  if (value.is_array()) {
    point.p = readPair(value, path, in);
    return point;
  }
  in.requireObject(value, path);
  in.allowOnly(value, path, {"p", "in", "out", "bezier", "corner"});
  if (!value.contains("p")) in.fail(path, "a curve point needs \"p\"");
  point.p = readPair(value["p"], memberPath(path, "p"), in);
  if (value.contains("in")) point.in = readPair(value["in"], memberPath(path, "in"), in);
  if (value.contains("out")) point.out = readPair(value["out"], memberPath(path, "out"), in);
  point.flags = 0;
  if (!value.contains("corner") || in.boolean(value["corner"], memberPath(path, "corner"))) {
    point.flags |= CURVEP_CORNER;
  }
  if (value.contains("bezier") && in.boolean(value["bezier"], memberPath(path, "bezier"))) {
    point.flags |= CURVEP_BEZIER;
  }
  return point;
}

// Only for error messages, for example "0 to 1".
std::string rangeText(const Point2& range) {
  std::ostringstream text;
  text << range.x << " to " << range.y;
  return text.str();
}

}  // namespace

// The first curve control among the map's direct references, or null if it has none. An empty
// reference fails the cast and is passed over.
ICurveCtl* curveControlOf(Texmap& map) {
  for (int i = 0; i < map.NumRefs(); ++i) {
    if (auto* control = dynamic_cast<ICurveCtl*>(map.GetReference(i))) return control;
  }
  return nullptr;
}

void readCurves(ICurveCtl& control, const Json& value, const std::string& path, const JsonInput& in,
                const FrameTiming& timing) {
  // The control decides how many curves there are; the JSON must match that number exactly and
  // cannot add or drop any.
  const size_t curves = size_t(control.GetNumCurves());
  if (!value.is_array() || value.size() != curves) {
    in.fail(path, "must be an array of " + std::to_string(curves) + " curve(s)");
  }
  const Point2 xRange = control.GetXRange();
  for (size_t c = 0; c < curves; ++c) {
    const std::string curvePath = elementPath(path, c);
    const Json& points = value[c];
    if (!points.is_array() || points.size() < 2 || points.size() > kMaxCurvePoints) {
      in.fail(curvePath, "must be an array of 2 to " + std::to_string(kMaxCurvePoints) + " points");
    }
    // One moving point sends the whole curve to readMovingCurve, which gets the range and a reader
    // for single points. The checks below are for still curves only.
    if (hasMovingPoint(points)) {
      readMovingCurve(*control.GetControlCurve(int(c)), xRange, rangeText(xRange), points,
                      curvePath, in, timing,
                      [&](const Json& v, const std::string& p) { return readPoint(v, p, in); });
      continue;
    }
    std::vector<CurvePoint> read;
    for (size_t i = 0; i < points.size(); ++i) {
      const std::string pointPath = elementPath(curvePath, i);
      read.push_back(readPoint(points[i], pointPath, in));
      const float x = read.back().p.x;
      if (x < xRange.x || x > xRange.y) {
        in.fail(pointPath, "x lies outside the curve's range " + rangeText(xRange));
      }
      // Equal x values fail as well: 0, 0.5, 0.5 is rejected at the third point. The negated test
      // also rejects a value that cannot be compared.
      if (i > 0 && !(x > read[i - 1].p.x)) in.fail(pointPath, "x must rise from point to point");
    }
    // The points are gathered first and set together, once all of this curve's points have been
    // checked.
    control.GetControlCurve(int(c))->SetPoints(read, FALSE);
  }
  // One notification after the last curve covers all of them.
  control.NotifyCurveChanged();
}

Json writeCurves(ICurveCtl& control, const FrameTiming& timing) {
  Json curves = Json::array();
  for (int c = 0; c < control.GetNumCurves(); ++c) {
    const ICurve* curve = control.GetControlCurve(c);
    Json points = Json::array();
    for (int i = 0; i < curve->GetNumPts(); ++i) {
      // A null result means the point does not move, so it falls through to the still forms.
      if (Json moving = movingPointJson(*curve, i, timing); !moving.is_null()) {
        points.push_back(std::move(moving));
        continue;
      }
      // Reached only for a point that does not move, so time 0 serves as well as any other.
      const CurvePoint p = curve->GetPoint(0, i);
      // A pair has no room for handles or flags, so it is used only when corner is the sole flag
      // and both handles are at their default.
      const bool plainCorner = p.flags == CURVEP_CORNER && p.in == Point2() && p.out == Point2();
      if (plainCorner) {
        points.push_back(pairJson(p.p));
        continue;
      }
      // Every member is written out, since a missing corner would be read back as true.
      points.push_back({{"p", pairJson(p.p)},
                        {"in", pairJson(p.in)},
                        {"out", pairJson(p.out)},
                        {"bezier", (p.flags & CURVEP_BEZIER) != 0},
                        {"corner", (p.flags & CURVEP_CORNER) != 0}});
    }
    curves.push_back(std::move(points));
  }
  return curves;
}

}  // namespace zelkan::host
