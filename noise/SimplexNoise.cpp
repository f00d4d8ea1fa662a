#include <array>
#include <cstdint>

#include "noise/BandLimit.h"
#include "noise/Lattice.h"
#include "noise/NoiseLib.h"

namespace NoiseLib {
namespace {

using namespace lattice;

// 1D gradient g * v with g = 1 + (h & 7), negated when h & 8.
constexpr float gradient1Rule(int h) {
  const float g = static_cast<float>(1 + (h & 7));
  return (h & 8) ? -g : g;
}

constexpr std::array<float, 16> kGradients1 = [] {
  std::array<float, 16> table{};
  for (int h = 0; h < 16; ++h) table[h] = gradient1Rule(h);
  return table;
}();

template <int N>
float cornerGradient(int hash, const float (&offset)[N]) {
  if constexpr (N == 2) {
    return gradient2(hash, offset[0], offset[1]);
  } else if constexpr (N == 3) {
    return gradient3(hash, Lanes{offset[0], offset[1], offset[2], 0.0f});
  } else {
    return gradient4(hash, Lanes{offset[0], offset[1], offset[2], offset[3]});
  }
}

// Contribution t^4 * gradient of a corner, t = r2 - (sum of the squared offsets); 0 outside
// the corner's falloff radius, where the gradient is not evaluated.
template <int N>
float cornerContribution(float r2, const float (&offset)[N], int hash) {
  float squares = offset[0] * offset[0];
#pragma GCC unroll 4
  for (int a = 1; a < N; ++a) squares += offset[a] * offset[a];
  const float t = r2 - squares;
  if (t < 0.0f) return 0.0f;
  const float t2 = t * t;
  return t2 * t2 * cornerGradient(hash, offset);
}

// Corner hash, the last axis innermost: P[P[P[kk + c] + jj + b] + ii + a].
template <int N>
int cornerHash(const int (&cell)[N], const int (&corner)[N]) {
  int hash = 0;
#pragma GCC unroll 4
  for (int a = N - 1; a >= 0; --a) hash = noisePermutation[hash + cell[a] + corner[a]];
  return hash;
}

// Integer sum of the cell indices, exact (no int overflow), rounded once to float.
template <class... Cells>
float cellSum(Cells... cells) {
  return static_cast<float>((std::int64_t{0} + ... + cells));
}

// Second and third corners of the 3D simplex, (i1, j1, k1) and (i2, j2, k2), indexed by
// 4·[x0 >= y0] + 2·[y0 >= z0] + [x0 >= z0].
constexpr int kSimplex3Corners[8][2][3] = {
    {{0, 0, 1}, {0, 1, 1}},  // x0 < y0, y0 < z0
    {{0, 0, 1}, {0, 1, 1}},  // x0 < y0, y0 < z0
    {{0, 1, 0}, {0, 1, 1}},  // x0 < y0, y0 >= z0, x0 < z0
    {{0, 1, 0}, {1, 1, 0}},  // x0 < y0, y0 >= z0, x0 >= z0
    {{0, 0, 1}, {1, 0, 1}},  // x0 >= y0, y0 < z0, x0 < z0
    {{1, 0, 0}, {1, 0, 1}},  // x0 >= y0, y0 < z0, x0 >= z0
    {{1, 0, 0}, {1, 1, 0}},  // x0 >= y0, y0 >= z0
    {{1, 0, 0}, {1, 1, 0}},  // x0 >= y0, y0 >= z0
};

float simplexEnd(int hash, float offset) {
  float t = 1.0f - offset * offset;
  t *= t;
  return t * t * (kGradients1[hash & 15] * offset);
}

}  // namespace

float simplexNoise1D(float x) {
  if (!cellInRange(x)) return 0.0f;
  const int i0 = cellOf(x);
  const int ii = wrapped(i0);
  const float x0 = x - static_cast<float>(i0);
  const float x1 = x0 - 1.0f;
  return (simplexEnd(noisePermutation[ii], x0) + simplexEnd(noisePermutation[ii + 1], x1)) *
         0.39506173f;
}

float simplexNoise2D(float x, float y) {
  constexpr float kSkew = 0.3660254f;     // (sqrt(3) - 1) / 2
  constexpr float kUnskew = 0.21132487f;  // (3 - sqrt(3)) / 6
  const float s = (x + y) * kSkew;
  const float xs = x + s, ys = y + s;
  if (!cellInRange(xs) || !cellInRange(ys)) return 0.0f;
  const int i = cellOf(xs), j = cellOf(ys);
  const float t = cellSum(i, j) * kUnskew;
  const float x0 = x - (static_cast<float>(i) - t);
  const float y0 = y - (static_cast<float>(j) - t);

  const int i1 = x0 > y0 ? 1 : 0;
  const int j1 = 1 - i1;
  const int cell[2] = {wrapped(i), wrapped(j)};

  const float n0 = cornerContribution<2>(0.5f, {x0, y0}, cornerHash(cell, {0, 0}));
  const float n1 = cornerContribution<2>(
      0.5f, {x0 - static_cast<float>(i1) + kUnskew, y0 - static_cast<float>(j1) + kUnskew},
      cornerHash(cell, {i1, j1}));
  const float n2 = cornerContribution<2>(0.5f, {x0 - 1.0f + 0.42264974f, y0 - 1.0f + 0.42264974f},
                                         cornerHash(cell, {1, 1}));
  return 40.0f * (n0 + n1 + n2);
}

float simplexNoise3D(float x, float y, float z) {
  constexpr float kSkew = 0.33333334f;
  constexpr float kUnskew = 0.16666667f;
  const float s = (x + y + z) * kSkew;
  const float xs = x + s, ys = y + s, zs = z + s;
  if (!cellInRange(xs) || !cellInRange(ys) || !cellInRange(zs)) return 0.0f;
  const int i = cellOf(xs), j = cellOf(ys), k = cellOf(zs);
  const float t = cellSum(i, j, k) * kUnskew;
  const float x0 = x - (static_cast<float>(i) - t);
  const float y0 = y - (static_cast<float>(j) - t);
  const float z0 = z - (static_cast<float>(k) - t);

  const auto& corners = kSimplex3Corners[4 * (x0 >= y0) + 2 * (y0 >= z0) + (x0 >= z0)];
  const int* c1 = corners[0];
  const int* c2 = corners[1];
  const int cell[3] = {wrapped(i), wrapped(j), wrapped(k)};

  const float n0 = cornerContribution<3>(0.6f, {x0, y0, z0}, cornerHash(cell, {0, 0, 0}));
  const float n1 = cornerContribution<3>(
      0.6f,
      {x0 - static_cast<float>(c1[0]) + 0.16666667f, y0 - static_cast<float>(c1[1]) + 0.16666667f,
       z0 - static_cast<float>(c1[2]) + 0.16666667f},
      cornerHash(cell, {c1[0], c1[1], c1[2]}));
  const float n2 = cornerContribution<3>(
      0.6f,
      {x0 - static_cast<float>(c2[0]) + 0.33333334f, y0 - static_cast<float>(c2[1]) + 0.33333334f,
       z0 - static_cast<float>(c2[2]) + 0.33333334f},
      cornerHash(cell, {c2[0], c2[1], c2[2]}));
  const float n3 =
      cornerContribution<3>(0.6f, {x0 - 0.5f, y0 - 0.5f, z0 - 0.5f}, cornerHash(cell, {1, 1, 1}));
  return 32.0f * (n0 + n1 + n2 + n3);
}

float simplexNoise4D(float x, float y, float z, float w) {
  constexpr float kSkew = 0.309017f;     // (sqrt(5) - 1) / 4
  constexpr float kUnskew = 0.1381966f;  // (5 - sqrt(5)) / 20
  const float s = (x + y + z + w) * kSkew;
  const float xs = x + s, ys = y + s, zs = z + s, ws = w + s;
  if (!cellInRange(xs) || !cellInRange(ys) || !cellInRange(zs) || !cellInRange(ws)) return 0.0f;
  const int i = cellOf(xs), j = cellOf(ys), k = cellOf(zs), l = cellOf(ws);
  const float t = cellSum(i, j, k, l) * kUnskew;
  const float origin[4] = {x - (static_cast<float>(i) - t), y - (static_cast<float>(j) - t),
                           z - (static_cast<float>(k) - t), w - (static_cast<float>(l) - t)};
  const float x0 = origin[0], y0 = origin[1], z0 = origin[2], w0 = origin[3];

  const int code =
      32 * (x0 > y0) + 16 * (x0 > z0) + 8 * (y0 > z0) + 4 * (x0 > w0) + 2 * (y0 > w0) + (z0 > w0);
  const unsigned char* rank = simplexTraversal[code];
  const int cell[4] = {wrapped(i), wrapped(j), wrapped(k), wrapped(l)};

  // Corner n (1..3) steps by one along every axis whose rank is at least 4 - n.
  constexpr float kShift[3] = {0.1381966f, 0.2763932f, 0.41458982f};
  float sum = cornerContribution<4>(0.6f, {x0, y0, z0, w0}, cornerHash(cell, {0, 0, 0, 0}));
#pragma GCC unroll 3
  for (int n = 1; n <= 3; ++n) {
    int step[4];
    float offset[4];
#pragma GCC unroll 4
    for (int a = 0; a < 4; ++a) {
      step[a] = rank[a] >= 4 - n ? 1 : 0;
      offset[a] = origin[a] - static_cast<float>(step[a]) + kShift[n - 1];
    }
    sum += cornerContribution<4>(0.6f, offset, cornerHash(cell, step));
  }
  sum += cornerContribution<4>(0.6f,
                               {x0 - 0.4472136f, y0 - 0.4472136f, z0 - 0.4472136f, w0 - 0.4472136f},
                               cornerHash(cell, {1, 1, 1, 1}));
  return 27.0f * sum;
}

float simplexNoise2DFiltered(float x, float y, float width) {
  return bandLimited(width, [&] { return simplexNoise2D(x, y); });
}

float simplexNoise3DFiltered(float x, float y, float z, float width) {
  return bandLimited(width, [&] { return simplexNoise3D(x, y, z); });
}

float simplexNoise4DFiltered(float x, float y, float z, float w, float width) {
  return bandLimited(width, [&] { return simplexNoise4D(x, y, z, w); });
}

}  // namespace NoiseLib
