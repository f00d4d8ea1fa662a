#pragma once

#include "noise/NoiseLib.h"

namespace NoiseLib {

// Band-limited form of a noise function: the plain value n faded by the filter width,
// n - n * f with f = smoothRamp(width * 5/6, 1.2, 2.2); once f reaches 0.9999 the noise is
// not evaluated at all and the result is 0.
template <class Plain>
inline float bandLimited(float width, Plain plain) {
  const float fadeOut = smoothRamp(width * 0.8333333f, 1.2f, 2.2f);
  if (fadeOut >= 0.9999f) return 0.0f;
  const float n = plain();
  return n - n * fadeOut;
}

}  // namespace NoiseLib
