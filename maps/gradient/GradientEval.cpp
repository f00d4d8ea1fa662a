/*
 * Turns a shading point into a gradient colour or a bump vector. Both paths find a raw position,
 * add the distortion, pass it through finishPosition and look up the keys. A false return means
 * there is no result, and the caller's output argument may not have been set.
 */
#include "maps/gradient/GradientEval.h"

#include "maps/gradient/GradientPosition.h"
#include "maps/gradient/KeyLookup.h"
#include "maps/gradient/pattern/GradientRange.h"
#include "maps/gradient/pattern/GradientShapes.h"
#include "sdk/ShadeContext.h"
#include "sdk/Texmap.h"
#include "shading/ResponseCurve.h"
#include "shading/ZelkanXYZ.h"

namespace gradientmap {

namespace {

float mean(const AColor& c) { return (c.r + c.g + c.b) * 0.33333334f; }

}  // namespace

float distortionOffset(ShadeContext& sc, const GradientSettings& settings) {
  if (!settings.disOn || !settings.disTex) return 0.0f;
  // A map value of 0.5 shifts nothing; with strength 0.2, black moves the position by +0.2 and
  // white by -0.2.
  return (1.0f - 2.0f * settings.disTex->EvalMono(sc)) * settings.disStr;
}

bool finishPosition(ShadeContext& sc, const GradientSettings& settings, float& s) {
  // The range comes first, so the curve is given the ranged position and is skipped when there is
  // no colour.
  if (!applyRange(s, settings.rangeMin, settings.rangeMax, settings.rangeLoop)) return false;
  if (settings.curve) s = CurveValue(*settings.curve, sc.CurTime(), s);
  return true;
}

bool gradientColor(ShadeContext& sc, const GradientSettings& settings, const GradientKeys& keys,
                   const ZelkanXYZ& mapping, AColor& c) {
  float s = 0.0f;
  if (settings.type == kTypeUVW) {
    Point3 p;
    if (!mapping.GetPoint(sc, p)) return false;
    s = uvwGradient(settings.uvwType, p);
  } else {
    s = typeScalar(sc, settings);
  }
  s = s + distortionOffset(sc, settings);
  if (!finishPosition(sc, settings, s)) return false;
  // Reversal mirrors the finished position, after range and curve: 0.3 reads the keys at 0.7.
  c = evalKeyColor(keys, settings.reverse ? 1.0f - s : s, sc);
  return true;
}

bool gradientPerturb(ShadeContext& sc, const GradientSettings& settings, const GradientKeys& keys,
                     const ZelkanXYZ& mapping, Point3& n) {
  if (settings.type != kTypeUVW) return false;
  Point3 p;
  Point3 basis[3];
  if (!mapping.GetBump(sc, p, basis)) return false;
  const float offset = distortionOffset(sc, settings);
  float s = uvwGradient(settings.uvwType, p) + offset;
  if (!finishPosition(sc, settings, s)) return false;
  const float e = mean(evalKeyColor(keys, s, sc));
  static constexpr Point3 kSteps[3] = {
      {0.001f, 0.0f, 0.0f}, {0.0f, 0.001f, 0.0f}, {0.0f, 0.0f, 0.001f}};
  float g[3];
  for (int i = 0; i < 3; ++i) {
    // The one offset is reused for each step, so the differences measure the gradient's slope and
    // not changes in the distortion map.
    float si = uvwGradient(settings.uvwType, p + kSteps[i]) + offset;
    if (!finishPosition(sc, settings, si)) return false;
    // The factor is one over the 0.001 step, near enough: a mean rising from 0.500 to 0.502 gives
    // a slope of about 2.
    g[i] = (mean(evalKeyColor(keys, si, sc)) - e) * 999.99994f;
  }
  n = g[0] * basis[0] + g[1] * basis[1] + g[2] * basis[2];
  if (!settings.reverse) n = -n;
  n = evalKeyPerturb(keys, settings.reverse ? 1.0f - s : s, n, sc);
  return true;
}

}  // namespace gradientmap
