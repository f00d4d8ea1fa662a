#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

// Reproducible sample points for the cellular tests.
namespace cellulartest {

// Uniform double in [lo, hi) from the raw draws of a fixed-seed generator, the same sequence
// with every standard library.
inline double uniform(std::mt19937& rng, double lo, double hi) {
  return lo + (hi - lo) * static_cast<double>(rng() >> 8) * 0x1p-24;
}

struct Sample {
  double p[3];
};

// Points around the origin, in negative cells, and far out, with some on whole numbers.
inline std::vector<Sample> samplePoints(int count) {
  std::mt19937 rng(20261221u);
  const double spans[] = {3.0, 40.0, 5000.0};
  std::vector<Sample> out;
  for (int i = 0; i < count; ++i) {
    const double span = spans[i % 3];
    Sample s{{uniform(rng, -span, span), uniform(rng, -span, span), uniform(rng, -span, span)}};
    if (i % 17 == 0) s.p[i % 3] = std::round(s.p[i % 3]);
    out.push_back(s);
  }
  return out;
}

inline bool nearlyEqual(double a, double b) {
  return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}

}  // namespace cellulartest
