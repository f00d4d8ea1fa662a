#pragma once

// Lane-parallel forms of 3D gradient and simplex noise, written once over a set of lane
// operations V (float lanes V::F, int lanes V::I, V::width of each). Every lane performs
// exactly the float operations of the per-sample function, in the same order and precision,
// so every lane's result has the same bits; the differences are only in how lanes are
// selected: masks instead of branches, and all lanes computed where the per-sample function
// returns early (the result is masked to +0 afterwards, as the early return gives).
//
// A translation unit includes this after its lane operations and after every standard header,
// under the instruction set its lanes need, so that only these kernels are built for it.

#include "noise/BatchTables.h"

namespace NoiseLib::batch {

template <class V>
struct Kernels {
  using F = typename V::F;
  using I = typename V::I;

  // The lanes of `chosen` where `mask` is all ones, else those of `other`.
  static F select(F mask, F chosen, F other) { return V::select(mask, chosen, other); }

  // |c| < 2^31: the cell fits an int; false for infinities and NaN.
  static F cellInRange(F c) { return V::lt(V::andNot(V::set(-0.0f), c), V::set(2147483648.0f)); }

  // Truncated toward zero, one lower where c is negative.
  static I cellOf(F c) { return V::addi(V::truncate(c), V::asInt(V::lt(c, V::set(0.0f)))); }

  // t^3 (t (6t - 15) + 10), grouped as the per-sample fade.
  static F fade(F t) {
    const F cube = V::mul(V::mul(t, t), t);
    const F inner = V::mul(t, V::sub(V::mul(V::set(6.0f), t), V::set(15.0f)));
    return V::mul(cube, V::add(inner, V::set(10.0f)));
  }

  static F lerp(F s, F a, F b) { return V::add(a, V::mul(s, V::sub(b, a))); }

  // Corner gradient of the low four bits of h: u = dx if h < 8 else dy; v = dy if h < 4, dx
  // if h is 12 or 14, else dz; (+-u) + (+-v), u negated by bit 0 of h and v by bit 1. The
  // choices go by sign bits: bit 3 of h shifted there, and all-ones masks of the comparisons.
  static F gradient3(I h, F dx, F dy, F dz) {
    const F fourOrMore = V::asFloat(V::cmpgti(V::andi(h, V::seti(15)), V::seti(3)));
    const F twelveOrFourteen = V::asFloat(V::cmpeqi(V::andi(h, V::seti(13)), V::seti(12)));
    const F u = V::bySign(V::slli(h, 28), dy, dx);
    const F v = select(fourOrMore, select(twelveOrFourteen, dx, dz), dy);
    const F signU = V::asFloat(V::slli(h, 31));
    const F signV = V::bitAnd(V::asFloat(V::slli(h, 30)), V::set(-0.0f));
    return V::add(V::bitXor(u, signU), V::bitXor(v, signV));
  }

  // The permutation entries at index and index + 1 in bits 0..7 and 8..15 (and the next two
  // above them), for index 0..511.
  static I permutationPairs(I index) { return V::gatherBytes(permutationForGathers, index); }

  static I low(I pairs) { return V::andi(pairs, V::seti(255)); }
  static I high(I pairs) { return V::andi(V::srli(pairs, 8), V::seti(255)); }

  // The eight corner hashes of a cube, hash[a][b][c] in bits 0..7 and hash[a][b][c + 1] in
  // bits 8..15 of pairs[a][b] (bits above hold other entries), with the hash of (a, b, c) being
  // P[P[P[first + a] + second + b] + third + c].
  static void cubeHashes(I first, I second, I third, I (&pairs)[2][2]) {
    const I level1 = permutationPairs(first);
    const I level2[2] = {permutationPairs(V::addi(low(level1), second)),
                         permutationPairs(V::addi(high(level1), second))};
    for (int a = 0; a < 2; ++a) {
      pairs[a][0] = permutationPairs(V::addi(low(level2[a]), third));
      pairs[a][1] = permutationPairs(V::addi(high(level2[a]), third));
    }
  }

  // gradientNoise3D lane by lane.
  static F gradientNoise3D(F x, F y, F z) {
    const F inRange = V::bitAnd(V::bitAnd(cellInRange(x), cellInRange(y)), cellInRange(z));
    const I cx = cellOf(x), cy = cellOf(y), cz = cellOf(z);
    const F fx = V::sub(x, V::toFloat(cx)), fy = V::sub(y, V::toFloat(cy)),
            fz = V::sub(z, V::toFloat(cz));
    const I mask = V::seti(255);
    I pairs[2][2];
    cubeHashes(V::andi(cx, mask), V::andi(cy, mask), V::andi(cz, mask), pairs);

    const F one = V::set(1.0f);
    const F dx[2] = {fx, V::sub(fx, one)}, dy[2] = {fy, V::sub(fy, one)},
            dz[2] = {fz, V::sub(fz, one)};
    F g[2][2][2];
    for (int a = 0; a < 2; ++a) {
      for (int b = 0; b < 2; ++b) {
        g[a][b][0] = gradient3(pairs[a][b], dx[a], dy[b], dz[0]);
        g[a][b][1] = gradient3(V::srli(pairs[a][b], 8), dx[a], dy[b], dz[1]);
      }
    }
    const F sx = fade(fx), sy = fade(fy), sz = fade(fz);
    F byY[2];
    for (int c = 0; c < 2; ++c) {
      byY[c] = lerp(sy, lerp(sx, g[0][0][c], g[1][0][c]), lerp(sx, g[0][1][c], g[1][1][c]));
    }
    return V::bitAnd(inRange, V::mul(lerp(sz, byY[0], byY[1]), V::set(0.936f)));
  }

  // Contribution t^4 * gradient of a simplex corner, 0 where t = 0.6 - |offset|^2 is negative.
  static F simplexCorner(I h, F ox, F oy, F oz) {
    const F squares = V::add(V::add(V::mul(ox, ox), V::mul(oy, oy)), V::mul(oz, oz));
    const F t = V::sub(V::set(0.6f), squares);
    const F t2 = V::mul(t, t);
    const F c = V::mul(V::mul(t2, t2), gradient3(h, ox, oy, oz));
    return V::andNot(V::lt(t, V::set(0.0f)), c);
  }

  // Offset from a simplex corner along one axis: c minus the corner's step (1 where the mask
  // is set, else 0), plus the corner's share of the unskew.
  static F stepped(F c, F stepMask, F shift) {
    return V::add(V::sub(c, V::bitAnd(stepMask, V::set(1.0f))), shift);
  }

  // simplexNoise3D lane by lane.
  static F simplexNoise3D(F x, F y, F z) {
    const F s = V::mul(V::add(V::add(x, y), z), V::set(0.33333334f));
    const F xs = V::add(x, s), ys = V::add(y, s), zs = V::add(z, s);
    const F inRange = V::bitAnd(V::bitAnd(cellInRange(xs), cellInRange(ys)), cellInRange(zs));
    const I i = cellOf(xs), j = cellOf(ys), k = cellOf(zs);
    const F t = V::mul(V::cellSum(i, j, k), V::set(0.16666667f));
    const F x0 = V::sub(x, V::sub(V::toFloat(i), t)), y0 = V::sub(y, V::sub(V::toFloat(j), t)),
            z0 = V::sub(z, V::sub(V::toFloat(k), t));

    // Second corner (i1, j1, k1) and third corner (i2, j2, k2) from the order of x0, y0, z0,
    // as lane masks.
    const F all = V::allOnes();
    const F xy = V::ge(x0, y0), yz = V::ge(y0, z0), xz = V::ge(x0, z0);
    const F i1 = V::bitAnd(xy, V::bitOr(yz, xz));
    const F j1 = V::andNot(xy, yz);
    const F k1 = V::andNot(V::bitOr(i1, j1), all);
    const F i2 = V::bitOr(xy, V::bitAnd(yz, xz));
    const F j2 = V::andNot(V::andNot(yz, xy), all);
    const F k2 = V::andNot(V::bitAnd(yz, V::bitOr(xy, xz)), all);

    // pairs[c][b] holds the hashes of the corners (0, b, c) and (1, b, c).
    const I mask = V::seti(255);
    I pairs[2][2];
    cubeHashes(V::andi(k, mask), V::andi(j, mask), V::andi(i, mask), pairs);
    const I h0 = pairs[0][0];
    const I h1 = V::asInt(select(i1, V::asFloat(V::srli(h0, 8)),
                                 select(j1, V::asFloat(pairs[0][1]), V::asFloat(pairs[1][0]))));
    const I h2 = V::asInt(
        select(k2, select(j2, V::asFloat(pairs[1][1]), V::asFloat(V::srli(pairs[1][0], 8))),
               V::asFloat(V::srli(pairs[0][1], 8))));
    const I h3 = V::srli(pairs[1][1], 8);

    const F g1 = V::set(0.16666667f), g2 = V::set(0.33333334f), half = V::set(0.5f);
    const F n0 = simplexCorner(h0, x0, y0, z0);
    const F n1 = simplexCorner(h1, stepped(x0, i1, g1), stepped(y0, j1, g1), stepped(z0, k1, g1));
    const F n2 = simplexCorner(h2, stepped(x0, i2, g2), stepped(y0, j2, g2), stepped(z0, k2, g2));
    const F n3 = simplexCorner(h3, V::sub(x0, half), V::sub(y0, half), V::sub(z0, half));
    const F sum = V::add(V::add(V::add(n0, n1), n2), n3);
    return V::bitAnd(inRange, V::mul(V::set(32.0f), sum));
  }
};

// Runs kernel over n points in blocks of V::width lanes; the last partial block is padded
// with zeros, and only its first lanes are written.
template <class V, typename V::F (*Kernel)(typename V::F, typename V::F, typename V::F)>
inline void runLanes(const float* x, const float* y, const float* z, float* out, int n) {
  constexpr int w = V::width;
  int i = 0;
  for (; i + w <= n; i += w)
    V::store(out + i, Kernel(V::load(x + i), V::load(y + i), V::load(z + i)));
  if (i == n) return;
  float px[w] = {}, py[w] = {}, pz[w] = {}, po[w];
  for (int k = 0; i + k < n; ++k) {
    px[k] = x[i + k];
    py[k] = y[i + k];
    pz[k] = z[i + k];
  }
  V::store(po, Kernel(V::load(px), V::load(py), V::load(pz)));
  for (int k = 0; i + k < n; ++k) out[i + k] = po[k];
}

}  // namespace NoiseLib::batch
