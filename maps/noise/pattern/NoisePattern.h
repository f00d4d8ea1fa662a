#pragma once

#include <span>

#include "noise/NoiseSettings.h"
#include "sdk/Point3.h"

// The noise map's arithmetic around the noise library: the coordinate types and the fields
// that the per-parameter maps scale.
namespace noisemap {

// "UVWdistortion": the coordinates the noise is evaluated in.
enum UVWType : int {
  kUVWNormal = 0,
  kUVWRadial = 1,     // distance from the z axis, and z
  kUVWSpherical = 2,  // distance from the origin
};

// p remapped to the coordinates of type; any other type leaves p unchanged.
Point3 applyUVWType(const Point3& p, int type);

// A settings field and the per-parameter map (0 is "bmap1") that scales it.
struct ScaledField {
  int paramMap;
  float NoiseLib::NoiseSettings::*field;
};

// "bmap2" to "bmap14" in the order they are applied: low threshold, high threshold, phase,
// spread, F1 to F4, levels, offset, gain, lacunarity, exponent.
std::span<const ScaledField> ScaledFields();

// settings with every field of ScaledFields replaced by scale(paramMap, value), in order.
template <class Scale>
NoiseLib::NoiseSettings scaleNoiseSettings(NoiseLib::NoiseSettings settings, Scale&& scale) {
  for (const ScaledField& row : ScaledFields()) {
    settings.*row.field = scale(row.paramMap, settings.*row.field);
  }
  return settings;
}

}  // namespace noisemap
