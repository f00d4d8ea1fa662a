/*
 * Remaps points for the noise and lists which settings each per-parameter map scales.
 */
#include "maps/noise/pattern/NoisePattern.h"

#include <cmath>

namespace noisemap {
namespace {

using NoiseLib::NoiseSettings;

// Map 0, the size map, is missing because ZelkanNoise applies it to the size itself.
constexpr ScaledField kScaledFields[] = {
    {1, &NoiseSettings::thresholdLow}, {2, &NoiseSettings::thresholdHigh},
    {3, &NoiseSettings::phase},        {4, &NoiseSettings::worleySpread},
    {5, &NoiseSettings::wF1},          {6, &NoiseSettings::wF2},
    {7, &NoiseSettings::wF3},          {8, &NoiseSettings::wF4},
    {9, &NoiseSettings::levels},       {10, &NoiseSettings::fractalOffset},
    {11, &NoiseSettings::fractalGain}, {12, &NoiseSettings::fractalLacunarity},
    {13, &NoiseSettings::fractalH},
};

}  // namespace

Point3 applyUVWType(const Point3& p, int type) {
  switch (type) {
    case kUVWRadial:
      // The point (3, 4, 7) becomes (5, 0, 7).
      return Point3(std::sqrt(p.x * p.x + p.y * p.y), 0.0f, p.z);
    case kUVWSpherical:
      // The point (2, 3, 6) becomes (7, 0, 0).
      return Point3(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), 0.0f, 0.0f);
    default:
      return p;
  }
}

std::span<const ScaledField> ScaledFields() { return kScaledFields; }

}  // namespace noisemap
