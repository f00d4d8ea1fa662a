/*
 * Gives the noise tests a reference value to compare bit for bit. Each evaluator finds the cell of
 * its point with floorCell, hashes the corners through P and turns the hashes into slopes, then
 * blends the corners (gradient) or sums fading contributions (simplex). P and simplexTraversal are
 * the library's own tables, so a match covers selection and arithmetic rather than table contents.
 * The order of float operations is part of the result, and cells must fit in an int, which nothing
 * here checks.
 */
#pragma once

// Gradient and simplex noise written out literally from their defining rules: branches for
// every gradient selection, explicit floors, every corner spelled out. The library's
// table-driven code must give exactly these bits at every ordinary point.

#include "noise/NoiseLib.h"

namespace literal {

// Callers mask only the cell index and then add offsets, so i can reach an entry plus 256 and the
// table has to continue past index 255.
inline int P(int i) { return NoiseLib::noisePermutation[i]; }

// Subtracts 1 for all negative input, so -1.25 gives cell -2 with fraction 0.75, and the whole
// number -2 gives cell -3 with fraction 1. Negative zero fails c < 0 and stays in cell 0.
inline int floorCell(float c) {
  int i = static_cast<int>(c);
  if (c < 0.0f) i = i - 1;
  return i;
}

inline float fade(float t) { return t * t * t * (t * (6.0f * t - 15.0f) + 10.0f); }
inline float lerp(float s, float a, float b) { return a + s * (b - a); }

// Bit 2 of the hash picks which axis gets the doubled weight, bits 0 and 1 the signs. Hash 119 has
// h = 7, so offsets (-0.5, 0.25) give -0.25 + 1 = 0.75.
inline float grad2(int hash, float dx, float dy) {
  const int h = hash & 7;
  const float u = h < 4 ? dx : dy;
  const float v = h < 4 ? dy : dx;
  return ((h & 1) ? -u : u) + ((h & 2) ? -2.0f * v : 2.0f * v);
}

// Sums two of the three offsets with signs. Sixteen hashes share twelve directions: h 12, 13, 14
// and 15 repeat those of 0, 9, 1 and 11.
inline float grad3(int hash, float dx, float dy, float dz) {
  const int h = hash & 15;
  const float u = h < 8 ? dx : dy;
  const float v = h < 4 ? dy : (h == 12 || h == 14) ? dx : dz;
  return ((h & 1) ? -u : u) + ((h & 2) ? -v : v);
}

// Each block of eight hashes leaves out one axis: dw, dz, dy, then dx; the three low bits set the
// signs.
inline float grad4(int hash, float dx, float dy, float dz, float dw) {
  const int h = hash & 31;
  const float u = h < 24 ? dx : dy;
  const float v = h < 16 ? dy : dz;
  const float w = h < 8 ? dz : dw;
  return ((h & 1) ? -u : u) + ((h & 2) ? -v : v) + ((h & 4) ? -w : w);
}

inline float gradient2(float x, float y) {
  const int i = floorCell(x), j = floorCell(y);
  const float fx = x - i, fy = y - j;
  const int ix = i & 255, iy = j & 255;
  const float g00 = grad2(P(P(ix) + iy), fx, fy);
  const float g10 = grad2(P(P(ix + 1) + iy), fx - 1, fy);
  const float g01 = grad2(P(P(ix) + iy + 1), fx, fy - 1);
  const float g11 = grad2(P(P(ix + 1) + iy + 1), fx - 1, fy - 1);
  const float sx = fade(fx), sy = fade(fy);
  return lerp(sy, lerp(sx, g00, g10), lerp(sx, g01, g11)) * 0.507f;
}

inline float gradient3(float x, float y, float z) {
  const int i = floorCell(x), j = floorCell(y), k = floorCell(z);
  const float fx = x - i, fy = y - j, fz = z - k;
  const int ix = i & 255, iy = j & 255, iz = k & 255;
  auto hash = [&](int a, int b, int c) { return P(P(P(ix + a) + iy + b) + iz + c); };
  const float g000 = grad3(hash(0, 0, 0), fx, fy, fz);
  const float g100 = grad3(hash(1, 0, 0), fx - 1, fy, fz);
  const float g010 = grad3(hash(0, 1, 0), fx, fy - 1, fz);
  const float g110 = grad3(hash(1, 1, 0), fx - 1, fy - 1, fz);
  const float g001 = grad3(hash(0, 0, 1), fx, fy, fz - 1);
  const float g101 = grad3(hash(1, 0, 1), fx - 1, fy, fz - 1);
  const float g011 = grad3(hash(0, 1, 1), fx, fy - 1, fz - 1);
  const float g111 = grad3(hash(1, 1, 1), fx - 1, fy - 1, fz - 1);
  const float sx = fade(fx), sy = fade(fy), sz = fade(fz);
  const float y0 = lerp(sy, lerp(sx, g000, g100), lerp(sx, g010, g110));
  const float y1 = lerp(sy, lerp(sx, g001, g101), lerp(sx, g011, g111));
  return lerp(sz, y0, y1) * 0.936f;
}

inline float gradient4(float x, float y, float z, float w) {
  const int i = floorCell(x), j = floorCell(y), k = floorCell(z), l = floorCell(w);
  const float fx = x - i, fy = y - j, fz = z - k, fw = w - l;
  const int ix = i & 255, iy = j & 255, iz = k & 255, iw = l & 255;
  float corner[2][2][2][2];
  for (int a = 0; a < 2; ++a)
    for (int b = 0; b < 2; ++b)
      for (int c = 0; c < 2; ++c)
        for (int d = 0; d < 2; ++d) {
          const int h = P(P(P(P(ix + a) + iy + b) + iz + c) + iw + d);
          corner[a][b][c][d] =
              grad4(h, a ? fx - 1 : fx, b ? fy - 1 : fy, c ? fz - 1 : fz, d ? fw - 1 : fw);
        }
  const float sx = fade(fx), sy = fade(fy), sz = fade(fz), sw = fade(fw);
  float alongW[2];
  for (int d = 0; d < 2; ++d) {
    float alongZ[2];
    for (int c = 0; c < 2; ++c) {
      const float y0 = lerp(sx, corner[0][0][c][d], corner[1][0][c][d]);
      const float y1 = lerp(sx, corner[0][1][c][d], corner[1][1][c][d]);
      alongZ[c] = lerp(sy, y0, y1);
    }
    alongW[d] = lerp(sz, alongZ[0], alongZ[1]);
  }
  return lerp(sw, alongW[0], alongW[1]) * 0.87f;
}

inline float simplex1(float x) {
  // x0 lies in 0..1 and x1 in -1..0, so neither t goes below 0 and no cut-off test is needed.
  const int i0 = floorCell(x), i1 = i0 + 1;
  const float x0 = x - i0, x1 = x0 - 1;
  auto grad1 = [](int h, float v) {
    float g = static_cast<float>(1 + (h & 7));
    if (h & 8) g = -g;
    return g * v;
  };
  float t0 = 1 - x0 * x0;
  t0 = t0 * t0;
  float t1 = 1 - x1 * x1;
  t1 = t1 * t1;
  const float n0 = t0 * t0 * grad1(P(i0 & 255), x0);
  const float n1 = t1 * t1 * grad1(P(i1 & 255), x1);
  return (n0 + n1) * 0.39506173f;
}

inline float simplex2(float x, float y) {
  // Skewing turns the triangular grid into unit squares for floorCell; t undoes it for the cell
  // origin.
  const float s = (x + y) * 0.3660254f;
  const int i = floorCell(x + s), j = floorCell(y + s);
  const float t = static_cast<float>(i + j) * 0.21132487f;
  const float x0 = x - (i - t), y0 = y - (j - t);
  int i1, j1;
  // The larger offset is stepped first and a tie goes to y. For (0.5, 0.25) the cell is 0, 0 and x
  // steps, leaving t0 = 0.1875, t1 about 0.204 and t2 about 0.387.
  if (x0 > y0) {
    i1 = 1;
    j1 = 0;
  } else {
    i1 = 0;
    j1 = 1;
  }
  const float x1 = x0 - i1 + 0.21132487f, y1 = y0 - j1 + 0.21132487f;
  const float x2 = x0 - 1 + 0.42264974f, y2 = y0 - 1 + 0.42264974f;
  const int ii = i & 255, jj = j & 255;
  float n[3] = {0, 0, 0};
  float t0 = 0.5f - (x0 * x0 + y0 * y0);
  if (t0 >= 0) n[0] = t0 * t0 * (t0 * t0) * grad2(P(P(jj) + ii), x0, y0);
  float t1 = 0.5f - (x1 * x1 + y1 * y1);
  if (t1 >= 0) n[1] = t1 * t1 * (t1 * t1) * grad2(P(P(jj + j1) + ii + i1), x1, y1);
  float t2 = 0.5f - (x2 * x2 + y2 * y2);
  if (t2 >= 0) n[2] = t2 * t2 * (t2 * t2) * grad2(P(P(jj + 1) + ii + 1), x2, y2);
  return 40.0f * (n[0] + n[1] + n[2]);
}

inline float simplex3(float x, float y, float z) {
  const float s = (x + y + z) * 0.33333334f;
  const int i = floorCell(x + s), j = floorCell(y + s), k = floorCell(z + s);
  const float t = static_cast<float>(i + j + k) * 0.16666667f;
  const float x0 = x - (i - t), y0 = y - (j - t), z0 = z - (k - t);
  int i1, j1, k1, i2, j2, k2;
  // Ranks the offsets to find the two middle corners. Offsets (0.3, 0.1, 0.2) step x, then z: (1,
  // 0, 0) and (1, 0, 1). The mix of >= and < settles ties.
  if (x0 >= y0) {
    if (y0 >= z0) {
      i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
    } else if (x0 >= z0) {
      i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 0, k2 = 1;
    } else {
      i1 = 0, j1 = 0, k1 = 1, i2 = 1, j2 = 0, k2 = 1;
    }
  } else {
    if (y0 < z0) {
      i1 = 0, j1 = 0, k1 = 1, i2 = 0, j2 = 1, k2 = 1;
    } else if (x0 < z0) {
      i1 = 0, j1 = 1, k1 = 0, i2 = 0, j2 = 1, k2 = 1;
    } else {
      i1 = 0, j1 = 1, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
    }
  }
  const float off[4][3] = {
      {x0, y0, z0},
      {x0 - i1 + 0.16666667f, y0 - j1 + 0.16666667f, z0 - k1 + 0.16666667f},
      {x0 - i2 + 0.33333334f, y0 - j2 + 0.33333334f, z0 - k2 + 0.33333334f},
      {x0 - 0.5f, y0 - 0.5f, z0 - 0.5f},
  };
  const int step[4][3] = {{0, 0, 0}, {i1, j1, k1}, {i2, j2, k2}, {1, 1, 1}};
  const int ii = i & 255, jj = j & 255, kk = k & 255;
  float sum = 0;
  for (int c = 0; c < 4; ++c) {
    const float* o = off[c];
    const float t = 0.6f - (o[0] * o[0] + o[1] * o[1] + o[2] * o[2]);
    float n = 0;
    if (t >= 0) {
      const int h = P(P(P(kk + step[c][2]) + jj + step[c][1]) + ii + step[c][0]);
      n = t * t * (t * t) * grad3(h, o[0], o[1], o[2]);
    }
    // Starting from n instead of 0 + n keeps a first term of -0, which a bit comparison would tell
    // from +0.
    sum = c == 0 ? n : sum + n;
  }
  return 32.0f * sum;
}

inline float simplex4(float x, float y, float z, float w) {
  const float s = (x + y + z + w) * 0.309017f;
  const int i = floorCell(x + s), j = floorCell(y + s), k = floorCell(z + s), l = floorCell(w + s);
  const float t = static_cast<float>(i + j + k + l) * 0.1381966f;
  const float x0 = x - (i - t), y0 = y - (j - t), z0 = z - (k - t), w0 = w - (l - t);
  // Packs six pairwise comparisons into an index of 0..63; fully descending offsets give 63.
  // Contradictory sets such as x0 > y0 and y0 > z0 without x0 > z0 cannot arise.
  int c = 0;
  if (x0 > y0) c += 32;
  if (x0 > z0) c += 16;
  if (y0 > z0) c += 8;
  if (x0 > w0) c += 4;
  if (y0 > w0) c += 2;
  if (z0 > w0) c += 1;
  const unsigned char* r = NoiseLib::simplexTraversal[c];
  int step[5][4];
  // The falling threshold means each corner keeps the axes already stepped and adds those of the
  // next lower rank in r.
  for (int a = 0; a < 4; ++a) {
    step[0][a] = 0;
    step[1][a] = r[a] >= 3 ? 1 : 0;
    step[2][a] = r[a] >= 2 ? 1 : 0;
    step[3][a] = r[a] >= 1 ? 1 : 0;
    step[4][a] = 1;
  }
  const float o0[4] = {x0, y0, z0, w0};
  const float shift[4] = {0.1381966f, 0.2763932f, 0.41458982f};
  const int cell[4] = {i & 255, j & 255, k & 255, l & 255};
  float sum = 0;
  for (int n = 0; n < 5; ++n) {
    float o[4];
    for (int a = 0; a < 4; ++a) {
      // The last corner folds -1 + 4 * 0.1381966 into one constant; writing it as a step and a
      // shift could round differently.
      if (n == 0)
        o[a] = o0[a];
      else if (n == 4)
        o[a] = o0[a] - 0.4472136f;
      else
        o[a] = o0[a] - step[n][a] + shift[n - 1];
    }
    const float t = 0.6f - (o[0] * o[0] + o[1] * o[1] + o[2] * o[2] + o[3] * o[3]);
    float contribution = 0;
    if (t >= 0) {
      const int h = P(P(P(P(cell[3] + step[n][3]) + cell[2] + step[n][2]) + cell[1] + step[n][1]) +
                      cell[0] + step[n][0]);
      contribution = t * t * (t * t) * grad4(h, o[0], o[1], o[2], o[3]);
    }
    sum = n == 0 ? contribution : sum + contribution;
  }
  return 27.0f * sum;
}

}  // namespace literal
