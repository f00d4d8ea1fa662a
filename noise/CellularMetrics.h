#pragma once

#include <algorithm>
#include <cmath>

#include "noise/NoiseSettings.h"

// The distance metrics of cellular noise, each split into a key and the distance of the
// key. The key orders feature points exactly as the distance does (the distance is a
// non-decreasing function of it, and correctly rounded square roots and products keep that
// order), so a search can rank points by the cheaper key and finish only the survivors.
namespace NoiseLib::cellular {

// d < sqrt(k) for d >= 0, decided without the root unless d * d lies within a few roundings
// of k: the margin 2^-49 exceeds the relative error of the square and of the root together.
inline bool belowRoot(double d, double k) {
  const double d2 = d * d;
  if (d2 < k * (1.0 - 0x1p-49)) return true;
  if (d2 > k * (1.0 + 0x1p-49)) return false;
  return d < std::sqrt(k);
}

// Each metric gives key(dx, dy, dz), distance(key), and below(d, key), which is
// d < distance(key) for d >= 0.
template <int Metric>
struct MetricKey;

// "Linear": the Euclidean distance, ranked by its square.
template <>
struct MetricKey<Linear> {
  static double key(double dx, double dy, double dz) { return dx * dx + dy * dy + dz * dz; }
  static double distance(double key) { return std::sqrt(key); }
  static bool below(double d, double key) { return belowRoot(d, key); }
};

// "Square": the squared Euclidean distance.
template <>
struct MetricKey<Square> {
  static double key(double dx, double dy, double dz) { return dx * dx + dy * dy + dz * dz; }
  static double distance(double key) { return key; }
  static bool below(double d, double key) { return d < key; }
};

template <>
struct MetricKey<Manhattan> {
  static double key(double dx, double dy, double dz) {
    return std::fabs(dx) + std::fabs(dy) + std::fabs(dz);
  }
  static double distance(double key) { return key; }
  static bool below(double d, double key) { return d < key; }
};

template <>
struct MetricKey<Chebychev> {
  static double key(double dx, double dy, double dz) {
    return std::max(std::max(std::fabs(dx), std::fabs(dy)), std::fabs(dz));
  }
  static double distance(double key) { return key; }
  static bool below(double d, double key) { return d < key; }
};

// "Minkovsky 0.5": the square of the sum of the square roots, ranked by the sum.
template <>
struct MetricKey<Minkovsky05> {
  static double key(double dx, double dy, double dz) {
    return std::sqrt(std::fabs(dx)) + std::sqrt(std::fabs(dy)) + std::sqrt(std::fabs(dz));
  }
  static double distance(double key) { return key * key; }
  static bool below(double d, double key) { return d < key * key; }
};

// "Minkovsky 4": the fourth root of the sum of fourth powers, ranked by the sum.
template <>
struct MetricKey<Minkovsky4> {
  static double key(double dx, double dy, double dz) {
    const double x2 = dx * dx, y2 = dy * dy, z2 = dz * dz;
    return x2 * x2 + y2 * y2 + z2 * z2;
  }
  static double distance(double key) { return std::sqrt(std::sqrt(key)); }
  static bool below(double d, double key) { return d < distance(key); }
};

// Calls f.template operator()<Metric>() for the metric value; others measure as Linear.
template <class F>
void withMetric(int metric, F&& f) {
  switch (metric) {
    case Square:
      f.template operator()<Square>();
      break;
    case Manhattan:
      f.template operator()<Manhattan>();
      break;
    case Chebychev:
      f.template operator()<Chebychev>();
      break;
    case Minkovsky05:
      f.template operator()<Minkovsky05>();
      break;
    case Minkovsky4:
      f.template operator()<Minkovsky4>();
      break;
    default:
      f.template operator()<Linear>();
      break;
  }
}

}  // namespace NoiseLib::cellular
