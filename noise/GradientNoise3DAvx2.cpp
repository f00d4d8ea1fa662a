// Per-sample 3D gradient noise with the eight corner gradients in one AVX2 register, rounding
// exactly as the four-lane kernel does, and the fractal loops with it inlined.
#include "noise/BatchLanes.h"
#include "noise/FractalOctaves.h"
#include "noise/GradientLattice3.h"
#include "noise/NoiseSettings.h"
#include "sdk/Point3.h"

#if ZELKAN_BATCH_X86

#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <cmath>

// Only templates follow the target region's start, built for AVX2 with this file's basis; what
// they include is above.
#include "noise/Avx2Begin.h"
#include "noise/FractalLoops.h"

namespace NoiseLib::lattice3 {

namespace {

[[gnu::always_inline]] inline float avx2At(float x, float y, float z) {
  // lattice::cellInRange of the three coordinates at once: |c| < 2^31, false for NaN.
  const __m128 coord = _mm_setr_ps(x, y, z, 0.0f);
  const __m128 magnitude = _mm_andnot_ps(_mm_set1_ps(-0.0f), coord);
  if (_mm_movemask_ps(_mm_cmplt_ps(magnitude, _mm_set1_ps(2147483648.0f))) != 15) return 0.0f;
  const Cell3 c = cellOf(x, y, z);

  // Lane 4 * a + 2 * b + c is the corner at x + a, y + b, z + c; its hash is the byte of the lane.
  const __m256i hash = _mm256_cvtepu8_epi32(
      _mm_set_epi32(0, 0, static_cast<int>(c.hashes1), static_cast<int>(c.hashes0)));

  // Offsets from the corners; subtracting +0 leaves every fraction, -0 included, as it is.
  const __m256 dx = _mm256_sub_ps(_mm256_set1_ps(c.fraction[0]),
                                  _mm256_setr_ps(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f));
  const __m256 dy = _mm256_sub_ps(_mm256_set1_ps(c.fraction[1]),
                                  _mm256_setr_ps(0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f));
  const __m256 dz = _mm256_sub_ps(_mm256_set1_ps(c.fraction[2]),
                                  _mm256_setr_ps(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f));

  // With h = hash & 15: u = dx if h < 8 else dy; v = dy if h < 4, dx if h is 12 or 14, else
  // dz; (+-u) + (+-v), u negated when bit 0 of h is set and v when bit 1 is. A blend picks by
  // the sign bit, so the bits of h are shifted there and combined to choose by them.
  const __m256i bit3 = _mm256_slli_epi32(hash, 28);
  const __m256i bit2 = _mm256_slli_epi32(hash, 29);
  const __m256i bit0 = _mm256_slli_epi32(hash, 31);
  const __m256i bit1 = _mm256_slli_epi32(_mm256_srli_epi32(hash, 1), 31);
  const __m256i fourOrMore = _mm256_or_si256(bit3, bit2);
  const __m256i twelveOrFourteen = _mm256_andnot_si256(bit0, _mm256_and_si256(bit3, bit2));
  const __m256 u = _mm256_blendv_ps(dx, dy, _mm256_castsi256_ps(bit3));
  const __m256 v =
      _mm256_blendv_ps(dy, _mm256_blendv_ps(dz, dx, _mm256_castsi256_ps(twelveOrFourteen)),
                       _mm256_castsi256_ps(fourOrMore));
  const __m256 signedU = _mm256_xor_ps(u, _mm256_castsi256_ps(bit0));
  const __m256 signedV = _mm256_xor_ps(v, _mm256_castsi256_ps(bit1));
  const __m256 g = _mm256_add_ps(signedU, signedV);

  return interpolate(c.weight, std::bit_cast<Lanes>(_mm256_castps256_ps128(g)),
                     std::bit_cast<Lanes>(_mm256_extractf128_ps(g, 1)));
}

struct Avx2Basis {
  [[gnu::always_inline]] float operator()(const Point3& p, float) const {
    return avx2At(p.x, p.y, p.z);
  }
};

}  // namespace

float gradientNoise3DAvx2(float x, float y, float z) { return avx2At(x, y, z); }

float gradientOctavesAvx2(int type, const Point3& p, const NoiseSettings& s, float a) {
  return octaves::plainOctaves(type, p, s, a, Avx2Basis{});
}

}  // namespace NoiseLib::lattice3

#include "noise/Avx2End.h"

#endif
