#pragma once

#include <algorithm>
#include <cmath>

namespace zelkan::host {

// The sRGB transfer curve of a linear value in 0..1: 12.92 v up to 0.0031308, above it
// 1.055 v^(1/2.4) - 0.055.
float srgbEncoded(float linear);

// A value as one of levels + 1 steps (255 for 8 bits, 65535 for 16): clamped to 0..1 (NaN as
// 0), through the sRGB curve when srgb, and rounded to the nearest step, halves up. Inline: the
// writers run it per sample. value * levels has at most 24 significant bits below 65536, so
// adding 0.5 in double is exact and truncation rounds as lround does.
inline unsigned sampleLevel(float value, float levels, bool srgb) {
  float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
  if (srgb) clamped = std::clamp(srgbEncoded(clamped), 0.0f, 1.0f);
  return unsigned(double(clamped * levels) + 0.5);
}

}  // namespace zelkan::host
