#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "tests/noise/NoiseBits.h"

// Coordinate tables for comparing the batch forms with the per-sample functions: random points
// over every range of the noise tests, and points chosen to stress the edges of the rules.
namespace batchtest {

struct Points {
  std::vector<float> x, y, z;

  void add(float px, float py, float pz) {
    x.push_back(px);
    y.push_back(py);
    z.push_back(pz);
  }
  int size() const { return static_cast<int>(x.size()); }
};

// Single coordinates at the edges: whole numbers and their neighbours (cell boundaries, also
// negative ones, where the cell is the one below), the wrap of the 256-cell permutation, the
// largest cells an int holds, beyond them, and values that are not finite.
inline std::vector<float> edgeValues() {
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<float> v = {0.0f,
                          -0.0f,
                          0.5f,
                          -0.5f,
                          1e-30f,
                          -1e-30f,
                          std::numeric_limits<float>::denorm_min(),
                          16777216.0f,
                          -16777217.0f,
                          1e9f,
                          -1e9f,
                          2147483520.0f,
                          -2147483520.0f,
                          2147483648.0f,
                          -2147483648.0f,
                          1e10f,
                          -1e30f,
                          std::numeric_limits<float>::max(),
                          inf,
                          -inf,
                          nan,
                          -nan};
  for (float whole : {1.0f, -1.0f, 2.0f, -3.0f, 255.0f, 256.0f, -256.0f, -257.0f, 4096.0f}) {
    v.push_back(whole);
    v.push_back(std::nextafter(whole, -inf));
    v.push_back(std::nextafter(whole, inf));
  }
  return v;
}

// Every edge value on every axis of an ordinary point, each pair of edge values on x and y,
// then random points of each range of the noise tests.
inline Points table(std::uint32_t seed, int randomPerRange) {
  Points p;
  const std::vector<float> edges = edgeValues();
  const float ordinary[3] = {0.3f, -1.7f, 2.2f};
  for (float e : edges) {
    p.add(e, ordinary[1], ordinary[2]);
    p.add(ordinary[0], e, ordinary[2]);
    p.add(ordinary[0], ordinary[1], e);
  }
  for (float a : edges) {
    for (float b : edges) p.add(a, b, -b);
  }
  std::mt19937 rng(seed);
  for (const noisetest::Range& r : noisetest::kRanges) {
    for (int i = 0; i < randomPerRange; ++i) {
      p.add(noisetest::uniform(rng, r.lo, r.hi), noisetest::uniform(rng, r.lo, r.hi),
            noisetest::uniform(rng, r.lo, r.hi));
    }
  }
  return p;
}

}  // namespace batchtest
