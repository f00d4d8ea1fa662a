/*
 * Computes the sRGB curve: a straight line near black, a power above.
 */
#include "host/image/SampleLevels.h"

#include <cmath>

namespace zelkan::host {

float srgbEncoded(float linear) {
  if (linear <= 0.0031308f) return 12.92f * linear;
  return 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}

}  // namespace zelkan::host
