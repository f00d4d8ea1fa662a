/*
 * Holds colour channels within 0..1 and converts colours between RGB and hue, saturation and
 * value; the conversions do not clamp, so a value above 1 passes through them.
 */
#include "sdk/Color.h"

#include <cmath>

namespace {

float clampUnit(float v) {
  if (!(v >= 0.0f)) return 0.0f;  // below 0, or not a number
  return v > 1.0f ? 1.0f : v;
}

}  // namespace

void Color::ClampMinMax() {
  r = clampUnit(r);
  g = clampUnit(g);
  b = clampUnit(b);
}

void AColor::ClampMinMax() {
  r = clampUnit(r);
  g = clampUnit(g);
  b = clampUnit(b);
  a = clampUnit(a);
}

Color RGBtoHSV(const Color& rgb) {
  const float maxC = std::fmax(rgb.r, std::fmax(rgb.g, rgb.b));
  const float minC = std::fmin(rgb.r, std::fmin(rgb.g, rgb.b));
  const float delta = maxC - minC;
  // A grey, or a colour whose largest channel is not above 0, leaves here, so neither delta nor
  // maxC can be a zero divisor below.
  if (!(delta > 0.0f) || !(maxC > 0.0f)) return {0.0f, 0.0f, maxC};
  float hue;  // in sixths of a turn
  if (rgb.r == maxC) {
    hue = (rgb.g - rgb.b) / delta;
  } else if (rgb.g == maxC) {
    hue = 2.0f + (rgb.b - rgb.r) / delta;
  } else {
    hue = 4.0f + (rgb.r - rgb.g) / delta;
  }
  hue /= 6.0f;
  // The green and blue branches stay above 0, but the red one can go negative: (1, 0, 0.5) gives
  // -0.5 / 6 = -0.083, which becomes 0.917.
  if (hue < 0.0f) hue += 1.0f;
  return {hue, delta / maxC, maxC};
}

Color HSVtoRGB(const Color& hsv) {
  float hue = std::isfinite(hsv.r) ? hsv.r - std::floor(hsv.r) : 0.0f;
  const float s = hsv.g, v = hsv.b;
  const float sixths = hue * 6.0f;
  int sector = static_cast<int>(std::floor(sixths));
  const float f = sixths - static_cast<float>(sector);
  sector %= 6;  // a hue a hair below a whole turn wraps to exactly one turn
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  switch (sector) {
    case 0:
      return {v, t, p};
    case 1:
      return {q, v, p};
    case 2:
      return {p, v, t};
    case 3:
      return {p, q, v};
    case 4:
      return {t, p, v};
    default:
      return {v, p, q};
  }
}
