/*
 * Varies a colour in a fixed order: gamma on the RGB channels first, then hue and saturation in
 * HSV, then back to RGB. With a random amplitude of 0 the matching draw has no effect.
 */
#include "maps/varion/pattern/VarionAdjust.h"

#include <cmath>

namespace varionmap {
namespace {

constexpr float kDegreesToTurns = 0.0027777778f;  // 1/360
constexpr float kPercent = 0.01f;

// Channel to the power p; a gamma of 0 or below leaves black channels and makes every other 1.
float applyGamma(float channel, float p) {
  if (p > 0.0f) return std::pow(channel, p);
  return channel == 0.0f || std::isnan(channel) ? 0.0f : 1.0f;
}

float clampUnit(float v) {
  // The negated test also sends a value that is not a number to 0.
  if (!(v >= 0.0f)) return 0.0f;
  return v > 1.0f ? 1.0f : v;
}

}  // namespace

float occurrenceShift(float a, float u) {
  const double share = a;
  if (!(share >= 0.00001)) return -1.0f;
  if (share > 0.99999) return 1.0f;
  // The shares near 0 and 1 have returned by now, so neither division is by zero. With a = 0.25
  // the halves meet at u = 0.75, where both give -0.5.
  if (u >= 1.0f - a) return ((u - 1.0f) / a * (1.0f - a) + 1.0f) * 2.0f - 1.0f;
  return a / (1.0f - a) * u * 2.0f - 1.0f;
}

float wrapHue(float h) {
  if (h > 1.0f) return h - std::trunc(h);
  if (!(h >= 0.0f)) return h + 1.0f;
  return h;
}

AColor adjustColor(const AColor& c, const VarionAdjustments& adj, float u2, float u3, float u4) {
  const float p = occurrenceShift(adj.occGamma, u2) * adj.rndGamma + adj.allGamma;
  const Color gammaed(applyGamma(c.r, p), applyGamma(c.g, p), applyGamma(c.b, p));
  Color hsv = RGBtoHSV(gammaed);
  hsv.r = wrapHue(hsv.r +
                  (occurrenceShift(adj.occHue, u3) * adj.rndHue + adj.allHue) * kDegreesToTurns);
  // A scale of 150 turns a saturation of 0.8 into 1.2, which is held at 1.
  hsv.g = clampUnit((occurrenceShift(adj.occSat, u4) * adj.rndSat + adj.allSat) * hsv.g * kPercent);
  AColor result(HSVtoRGB(hsv), 1.0f);
  result.ClampMinMax();
  return result;
}

}  // namespace varionmap
