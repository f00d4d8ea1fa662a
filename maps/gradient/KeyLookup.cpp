/*
 * Looks up colour and bump at a position in the sorted key list. Positions at or beyond the ends
 * take the end entries directly; between them findSegment gives the two neighbours, and the
 * interpolation either selects one or blends both with blendWeight. The lookups rely on the order
 * and the minimum of two entries that rebuildKeys leaves behind.
 */
#include "maps/gradient/KeyLookup.h"

#include "sdk/ShadeContext.h"
#include "sdk/Texmap.h"

namespace gradientmap {

namespace {

float positionOf(const GradientKeys& keys, int k) { return keys.positions[static_cast<size_t>(k)]; }
Texmap* mapOf(const GradientKeys& keys, int k) { return keys.maps[static_cast<size_t>(k)]; }

bool isSolid(int interpolation) {
  return interpolation == kSolidNearest || interpolation == kSolidLeft ||
         interpolation == kSolidRight;
}

// The entry a solid mode shows at x inside segment s; the right key wins a tie.
int solidEntry(const GradientKeys& keys, const Segment& s, float x) {
  switch (keys.interpolation) {
    case kSolidLeft:
      return s.lo;
    case kSolidNearest:
      return x - positionOf(keys, s.lo) < positionOf(keys, s.hi) - x ? s.lo : s.hi;
    default:
      return s.hi;
  }
}

// The colour lookup over any source of entry colours.
template <class ColorOf>
AColor lookupColor(const GradientKeys& keys, float x, ColorOf&& colorOf) {
  // Written as a negation so that a position that is not a number also takes the first entry.
  if (!(x > 0.0f)) return colorOf(0);
  if (x >= 1.0f) return colorOf(keys.count() - 1);
  const Segment s = findSegment(keys, x);
  if (isSolid(keys.interpolation)) return colorOf(solidEntry(keys, s, x));
  const AColor lo = colorOf(s.lo);
  const AColor hi = colorOf(s.hi);
  const float t =
      blendWeight(x, positionOf(keys, s.lo), positionOf(keys, s.hi), keys.interpolation);
  return (1.0f - t) * lo + t * hi;
}

}  // namespace

Segment findSegment(const GradientKeys& keys, float x) {
  int lo = 0;
  int hi = keys.count() - 1;
  // With positions 0, 0.5, 0.5, 1 and x = 0.5, lo goes 0, 1, 2 and the result is {2, 3}. Because x
  // stays below the right position, the two differ and blendWeight does not divide by zero.
  while (lo < hi - 1) {
    const int mid = (lo + hi) / 2;
    if (x >= positionOf(keys, mid)) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return {lo, hi};
}

float blendWeight(float x, float a, float b, int interpolation) {
  const float u = (x - a) / (b - a);
  if (interpolation != kSmooth) return u;
  if (!(u >= 0.0f)) return 0.0f;  // below 0 or not a number
  if (u > 1.0f) return 1.0f;
  // The ease is flat at both ends: u = 0.25 gives 0.0625 * 2.5 = 0.15625.
  return u * u * (3.0f - 2.0f * u);
}

AColor keyColorAt(const GradientKeys& keys, float x) {
  return lookupColor(keys, x, [&](int k) { return keys.colors[static_cast<size_t>(k)]; });
}

AColor evalKeyColor(const GradientKeys& keys, float x, ShadeContext& sc) {
  // Called just for the entries in use, so a solid mode evaluates at most one map and a blend at
  // most two.
  return lookupColor(keys, x, [&](int k) {
    Texmap* map = mapOf(keys, k);
    return map ? map->EvalColor(sc) : keys.colors[static_cast<size_t>(k)];
  });
}

Point3 evalKeyPerturb(const GradientKeys& keys, float x, const Point3& base, ShadeContext& sc) {
  const auto perturbOf = [&](int k) {
    Texmap* map = mapOf(keys, k);
    return map ? map->EvalNormalPerturb(sc) : Point3(0.0f, 0.0f, 0.0f);
  };
  if (!(x > 0.0f)) return perturbOf(0);
  if (x >= 1.0f) return perturbOf(keys.count() - 1);
  const Segment s = findSegment(keys, x);
  if (isSolid(keys.interpolation)) return perturbOf(solidEntry(keys, s, x));
  if (!mapOf(keys, s.lo) && !mapOf(keys, s.hi)) return base;
  const Point3 lo = perturbOf(s.lo);
  const Point3 hi = perturbOf(s.hi);
  const float t =
      blendWeight(x, positionOf(keys, s.lo), positionOf(keys, s.hi), keys.interpolation);
  // A key without a map adds zero: at t = 0.25 with a map on the left only, the result is base
  // plus 0.75 of that map's vector.
  return base + (1.0f - t) * lo + t * hi;
}

}  // namespace gradientmap
