#include "maps/gradient/pattern/GradientRange.h"

#include <cmath>

namespace gradientmap {

bool applyRange(float& s, float rangeMin, float rangeMax, int loop) {
  s = (s - rangeMin) / (rangeMax - rangeMin);
  switch (loop) {
    case kLoopTile:
      s = s - std::trunc(s);
      if (s < 0.0f) s += 1.0f;
      return true;
    case kLoopMirror: {
      if (!(s >= 0.0f)) s = -s;
      // The whole part stays a float, so that huge and infinite positions need no integer.
      const float i = std::trunc(s);
      s = std::fmod(i, 2.0f) == 0.0f ? s - i : 1.0f - s + i;
      return true;
    }
    case kLoopNone:
      return s >= 0.0f && s <= 1.0f;
    default:
      return true;
  }
}

}  // namespace gradientmap
