#include "maps/wood/pattern/WoodPattern.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "noise/NoiseLib.h"

namespace woodmap {
namespace {

using NoiseLib::gradientNoise4D;
using NoiseLib::gradientNoise4DFiltered;
using NoiseLib::simplexNoise1D;
using NoiseLib::simplexNoise2D;
using NoiseLib::simplexNoise2DFiltered;
using NoiseLib::simplexNoise4D;
using NoiseLib::simplexNoise4DFiltered;

// Radial noise pushes x, then y (seeing the new x), in the xy plane.
template <class Noise4D>
void addRadialNoise(Point3& p, const WoodParams& w, Noise4D noise) {
  const float s = w.randomSeed;
  p.x += noise(w.radialFreq * p.x, w.radialFreq * p.y, p.z * w.radialZ, s - 1.125f) * w.radialStr;
  p.y += noise(w.radialFreq * p.x, w.radialFreq * p.y, p.z * w.radialZ, s + 1.125f) * w.radialStr;
}

// The trunk leans along z by a noise angle and distance; z keeps its value. q is set to the
// grain point, halfway between p before and after the wobble.
template <class Noise2D>
void addTrunkWobble(Point3& p, Point3& q, const WoodParams& w, Noise2D noise) {
  const float s = w.randomSeed;
  q = p;
  const float a = noise(p.z * w.trunkFreq, s + 3.0f) * 3.1415927f;
  const float g = noise(p.z * w.trunkFreq, s - 5.5f);
  p.x += std::cos(a) * g * w.trunkStr;
  p.y += std::sin(a) * g * w.trunkStr;
  q = q * 0.5f + p * 0.5f;
}

// Distance from the z axis.
inline float radialRadius(const Point3& p) { return std::sqrt(p.x * p.x + p.y * p.y); }

// Distance from the yz plane.
inline float linearRadius(const Point3& p) { return std::fabs(p.x); }

// Ring radius at p; Perlin and simplex wood scale p in place to their noise's space.
float ringRadius(Point3& p, const WoodParams& w) {
  switch (w.woodType) {
    case kRadialWood:
      return radialRadius(p);
    case kPerlinWood:
      p *= 0.05f;
      return (gradientNoise4D(p.x, p.y, p.z, w.randomSeed - 7.1f) + 1.0f) * 30.0f;
    case kSimplexWood:
      p *= 0.05f;
      return (simplexNoise4D(p.x, p.y, p.z, w.randomSeed + 3.15f) + 1.0f) * 30.0f;
    case kLinearWood:
      return linearRadius(p);
    default:
      return 0.0f;
  }
}

// What the ring value takes from the settings alone, worked out once per sample.
struct RingConstants {
  float seedTwice;     // randomSeed * 2
  float oneMinusSkew;  // 1 - skew
  float fallOffset;    // 0.5 / (1 - skew) * skew
  float rampSpan;      // treshHigh - treshLow
  float oneMinusGain;  // 1 - gainVariation
};

RingConstants ringConstants(const WoodParams& w) {
  const float oneMinusSkew = 1.0f - w.skew;
  return {w.randomSeed * 2.0f, oneMinusSkew, (0.5f / oneMinusSkew) * w.skew,
          w.treshHigh - w.treshLow, 1.0f - w.gainVariation};
}

// The brightness of a ring, a function of its index alone. Neighbouring sub-points mostly lie
// in the same ring, so the last index (by its bits) and its gain are kept.
class RingGain {
 public:
  float operator()(float r, const WoodParams& w, const RingConstants& k) {
    const uint32_t bits = std::bit_cast<uint32_t>(r);
    if (!known_ || bits != bits_) {
      const float n = simplexNoise1D((r + w.randomSeed) * 314.134f);
      gain_ = w.gainVariation * ((n + 1.0f) * 0.5f) + k.oneMinusGain;
      bits_ = bits;
      known_ = true;
    }
    return gain_;
  }

 private:
  bool known_ = false;
  uint32_t bits_ = 0;
  float gain_ = 0.0f;
};

// Rises linearly from 0 at the ring's start to 1 at skew and falls back to 0 at its end. Both
// slopes are taken and one is selected: which one applies varies from sub-point to sub-point,
// so a branch would be mispredicted often.
inline float skewedProfile(float f, float k, const RingConstants& c) {
  const float fall = ((f * 0.5f) / c.oneMinusSkew - c.fallOffset + 0.5f) * 2.0f;
  const float rise = (f / k * 0.5f) * 2.0f;
  const float v = f >= k ? fall : rise;
  return v > 1.0f ? 2.0f - v : v;
}

// NoiseLib::smoothRampOver with its cases selected rather than branched to.
inline float ringRamp(float x, float lo, float span) {
  const float t = (x - lo) / span;
  const float inside = t > 1.0f ? 1.0f : NoiseLib::smoothCurve(t);
  return t >= 0.0f ? inside : 0.0f;
}

// The radius t moved by the width variation.
inline float variedRadius(float t, const WoodParams& w, const RingConstants& k) {
  return t + simplexNoise1D(k.seedTwice + t) * w.widthVariation;
}

// The angular noise b's push at the varied radius t, fading in up to angleRad.
inline float angularPush(float t, float b, const WoodParams& w) {
  const float c = std::min(t, w.angleRad);
  return b * NoiseLib::smoothCurve(c / w.angleRad) * w.angleStr;
}

// Value of the ring at the varied and pushed radius t.
inline float ringProfile(float t, const WoodParams& w, const RingConstants& k, RingGain& gain) {
  // The ring index stays a float: a radius beyond the integer range (or not a number) has
  // no integer index, and the noise functions below accept any float.
  const float r = std::trunc(t);
  const float f = t - r;
  const float ring = ringRamp(skewedProfile(f, w.skew, k), w.treshLow, k.rampSpan);
  return gain(r, w, k) * ring;
}

// The sum of ringValue over the n x n sub-points corner + dPdx * (i + 0.5) / n + dPdy * (j +
// 0.5) / n, row by row, with the ring radius taken by radius.
template <class Radius>
float ringSum(const Point3& corner, const Point3& dPdx, const Point3& dPdy, int n, float b,
              const WoodParams& w, Radius radius) {
  const float fn = static_cast<float>(n);
  // The offsets along dPdy are the same on every row; only the first n are written and read.
  float columnX[kMaxWoodSamples], columnY[kMaxWoodSamples], columnZ[kMaxWoodSamples];
  for (int j = 0; j < n; ++j) {
    const Point3 offset = dPdy * (static_cast<float>(j) + 0.5f) / fn;
    columnX[j] = offset.x;
    columnY[j] = offset.y;
    columnZ[j] = offset.z;
  }
  const RingConstants k = ringConstants(w);
  // Beyond angleRad the push is the same for every radius.
  const float fullPush = angularPush(w.angleRad, b, w);
  RingGain gain;
  float sum = 0.0f;
  for (int i = 0; i < n; ++i) {
    const Point3 row = corner + dPdx * (static_cast<float>(i) + 0.5f) / fn;
    // The row's noise calls first, then its arithmetic, which then overlaps from sub-point to
    // sub-point.
    float varied[kMaxWoodSamples];
    for (int j = 0; j < n; ++j) {
      Point3 sample(row.x + columnX[j], row.y + columnY[j], row.z + columnZ[j]);
      varied[j] = variedRadius(radius(sample), w, k);
    }
    for (int j = 0; j < n; ++j) {
      const float t = varied[j];
      sum += ringProfile(t + (w.angleRad < t ? fullPush : angularPush(t, b, w)), w, k, gain);
    }
  }
  return sum;
}

}  // namespace

float ringValue(float t, float b, const WoodParams& w) {
  const RingConstants k = ringConstants(w);
  RingGain gain;
  const float varied = variedRadius(t, w, k);
  return ringProfile(varied + angularPush(varied, b, w), w, k, gain);
}

float woodPattern(Point3& p, Point3& q, const WoodParams& w) {
  addRadialNoise(p, w, simplexNoise4D);
  addTrunkWobble(p, q, w, simplexNoise2D);
  const float t = ringRadius(p, w);
  // Taken where the radius left p: scaled for Perlin and simplex wood.
  const float b = gradientNoise4D(w.angleFreq * p.x, w.angleFreq * p.y, w.angleFreq * p.z * 0.5f,
                                  w.randomSeed + 10.6f);
  return ringValue(t, b, w);
}

float woodPatternFiltered(Point3& p, const Point3& dPdx, const Point3& dPdy, Point3& q,
                          const WoodParams& w) {
  const float width = std::max(dPdx.Length(), dPdy.Length());
  const float radialWidth = w.radialFreq * width;
  addRadialNoise(p, w, [radialWidth](float x, float y, float z, float u) {
    return simplexNoise4DFiltered(x, y, z, u, radialWidth);
  });
  const float trunkWidth = w.trunkFreq * width;
  addTrunkWobble(
      p, q, w, [trunkWidth](float x, float y) { return simplexNoise2DFiltered(x, y, trunkWidth); });
  // Once, at the wobbled centre, unscaled for every wood type.
  const float b =
      gradientNoise4DFiltered(w.angleFreq * p.x, w.angleFreq * p.y, w.angleFreq * p.z * 0.5f,
                              w.randomSeed + 10.6f, w.angleFreq * width);

  // Only the radius and the ring profile are repeated per sample.
  const int n = std::clamp(w.samples, 1, kMaxWoodSamples);
  const float fn = static_cast<float>(n);
  const Point3 corner = p - 0.5f * dPdx - 0.5f * dPdy;
  float sum;
  switch (w.woodType) {
    case kRadialWood:
      sum = ringSum(corner, dPdx, dPdy, n, b, w, [](Point3& s) { return radialRadius(s); });
      break;
    case kLinearWood:
      sum = ringSum(corner, dPdx, dPdy, n, b, w, [](Point3& s) { return linearRadius(s); });
      break;
    default:
      sum = ringSum(corner, dPdx, dPdy, n, b, w, [&w](Point3& s) { return ringRadius(s, w); });
      break;
  }
  return sum / (fn * fn);
}

}  // namespace woodmap
