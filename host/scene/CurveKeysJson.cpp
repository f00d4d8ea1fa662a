/*
 * Converts curve points that move over time between their JSON key lists and the keys a curve
 * control holds. Reading first gives the curve one point per JSON element, then lays keys over the
 * moving ones, and last asks the curve itself for its x positions at the key times to check range
 * and order. Writing goes the other way for one point at a time and gives null for a point without
 * keys, so the caller can tell the two kinds apart.
 */
#include "host/scene/CurveKeysJson.h"

#include <algorithm>
#include <sstream>

#include "host/scene/KeysJson.h"
#include "sdk/CurveControl.h"

namespace zelkan::host {
namespace {

Json pairJson(const Point2& p) { return Json::array({floatJson(p.x), floatJson(p.y)}); }

// [x, y] for a place without handles, else its p and handles.
Json placeJson(const CurvePointPlace& place) {
  // Both handles must be exactly zero for the short form: a place at (0.5, 1) with no handles is
  // written [0.5, 1], while one nonzero handle brings out p, in and out together.
  if (place.in == Point2() && place.out == Point2()) return pairJson(place.p);
  return {{"p", pairJson(place.p)}, {"in", pairJson(place.in)}, {"out", pairJson(place.out)}};
}

uint32_t readFlags(const Json& value, const std::string& path, const JsonInput& in) {
  uint32_t flags = 0;
  // A missing "corner" counts as true and a missing "bezier" as false. Testing contains first
  // matters, because indexing a const Json by an absent key is undefined.
  if (!value.contains("corner") || in.boolean(value["corner"], memberPath(path, "corner"))) {
    flags |= CURVEP_CORNER;
  }
  if (value.contains("bezier") && in.boolean(value["bezier"], memberPath(path, "bezier"))) {
    flags |= CURVEP_BEZIER;
  }
  return flags;
}

// A moving point's keys, and its flags in flags.
std::vector<CurvePointKey> readPointKeys(const Json& value, const std::string& path,
                                         const JsonInput& in, const FrameTiming& timing,
                                         const CurvePointReader& readPoint, uint32_t& flags) {
  in.allowOnly(value, path, {"keys", "bezier", "corner"});
  flags = readFlags(value, path, in);
  std::vector<CurvePointKey> keys;
  for (const KeyEntry& entry : readKeyEntries(value, path, in, timing, false, "curve point")) {
    // The flags belong to the point as a whole, so a single key's place may not carry "bezier" or
    // "corner"; the flags readPoint returns are dropped below.
    if (entry.value->is_object()) in.allowOnly(*entry.value, entry.valuePath, {"p", "in", "out"});
    const CurvePoint place = readPoint(*entry.value, entry.valuePath);
    keys.push_back({entry.time, {place.p, place.in, place.out}, entry.interpolation});
  }
  return keys;
}

}  // namespace

bool hasMovingPoint(const Json& points) {
  return std::any_of(points.begin(), points.end(), [](const Json& p) { return isKeyList(p); });
}

void readMovingCurve(ICurve& curve, const Point2& xRange, const std::string& rangeText,
                     const Json& points, const std::string& path, const JsonInput& in,
                     const FrameTiming& timing, const CurvePointReader& readPoint) {
  std::vector<CurvePoint> still;
  std::vector<std::vector<CurvePointKey>> keys(points.size());
  // The times of the keys, at which the order is checked.
  std::vector<TimeValue> times;
  for (size_t i = 0; i < points.size(); ++i) {
    const std::string pointPath = elementPath(path, i);
    if (!isKeyList(points[i])) {
      still.push_back(readPoint(points[i], pointPath));
      continue;
    }
    // A moving point still takes its slot here, so that index i means the same point in still, in
    // keys and in the JSON array.
    CurvePoint& point = still.emplace_back();
    keys[i] = readPointKeys(points[i], pointPath, in, timing, readPoint, point.flags);
    for (const CurvePointKey& key : keys[i]) times.push_back(key.time);
  }
  // The points must exist before keys can be set on them by index.
  curve.SetPoints(still, FALSE);
  for (size_t i = 0; i < keys.size(); ++i) {
    if (!keys[i].empty()) curve.SetPointKeys(int(i), keys[i], FALSE);
  }
  // Points often share key times; with duplicates removed, the whole curve is checked once per
  // distinct time.
  std::sort(times.begin(), times.end());
  times.erase(std::unique(times.begin(), times.end()), times.end());
  for (const TimeValue t : times) {
    std::ostringstream when;
    when << " at frame " << timing.frameOf(t);
    for (int i = 0; i < curve.GetNumPts(); ++i) {
      const std::string pointPath = elementPath(path, size_t(i));
      const float x = curve.GetPoint(t, i).p.x;
      if (x < xRange.x || x > xRange.y) {
        in.fail(pointPath, "x lies outside the curve's range " + rangeText + when.str());
      }
      // Written as a negated greater-than so that equal x values are refused as well.
      if (i > 0 && !(x > curve.GetPoint(t, i - 1).p.x)) {
        in.fail(pointPath, "x must rise from point to point" + when.str());
      }
    }
  }
}

Json movingPointJson(const ICurve& curve, int i, const FrameTiming& timing) {
  const std::vector<CurvePointKey> keys = curve.GetPointKeys(i);
  if (keys.empty()) return nullptr;
  const uint32_t flags = curve.GetPoint(0, i).flags;
  // The keys are written with stepsOnly false, matching how readPointKeys reads them, so a linear
  // key leaves its interpolation out in both directions.
  Json point = keyListJson(writtenKeys(keys, placeJson), timing, false);
  point["bezier"] = (flags & CURVEP_BEZIER) != 0;
  point["corner"] = (flags & CURVEP_CORNER) != 0;
  return point;
}

}  // namespace zelkan::host
