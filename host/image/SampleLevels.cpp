#include "host/image/SampleLevels.h"

#include <algorithm>
#include <cmath>

namespace zelkan::host {

float srgbEncoded(float linear) {
  if (linear <= 0.0031308f) return 12.92f * linear;
  return 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}

unsigned sampleLevel(float value, float levels, bool srgb) {
  float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
  if (srgb) clamped = std::clamp(srgbEncoded(clamped), 0.0f, 1.0f);
  return unsigned(std::lround(clamped * levels));
}

}  // namespace zelkan::host
