// Per-sample 3D gradient noise with the eight corner gradients in one AVX2 register, rounding
// exactly as the four-lane kernel does.
#include "noise/BatchLanes.h"
#include "noise/GradientLattice3.h"

#if ZELKAN_BATCH_X86

#include <immintrin.h>

#include <bit>

#include "noise/Avx2Begin.h"

namespace NoiseLib::lattice3 {

float gradientNoise3DAvx2(float x, float y, float z) {
  if (!(lattice::cellInRange(x) && lattice::cellInRange(y) && lattice::cellInRange(z))) {
    return 0.0f;
  }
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
  // the sign bit, so bit k of h is shifted there to choose by it.
  const __m256i low4 = _mm256_and_si256(hash, _mm256_set1_epi32(15));
  const __m256 u = _mm256_blendv_ps(dx, dy, _mm256_castsi256_ps(_mm256_slli_epi32(hash, 28)));
  const __m256i twelveOrFourteen =
      _mm256_cmpeq_epi32(_mm256_and_si256(hash, _mm256_set1_epi32(13)), _mm256_set1_epi32(12));
  const __m256i fourOrMore = _mm256_cmpgt_epi32(low4, _mm256_set1_epi32(3));
  const __m256 v =
      _mm256_blendv_ps(dy, _mm256_blendv_ps(dz, dx, _mm256_castsi256_ps(twelveOrFourteen)),
                       _mm256_castsi256_ps(fourOrMore));
  const __m256 sign = _mm256_castsi256_ps(_mm256_set1_epi32(static_cast<int>(0x80000000u)));
  const __m256 signedU = _mm256_xor_ps(u, _mm256_castsi256_ps(_mm256_slli_epi32(hash, 31)));
  const __m256 signedV =
      _mm256_xor_ps(v, _mm256_and_ps(sign, _mm256_castsi256_ps(_mm256_slli_epi32(hash, 30))));
  const __m256 g = _mm256_add_ps(signedU, signedV);

  return interpolate(c.weight, std::bit_cast<Lanes>(_mm256_castps256_ps128(g)),
                     std::bit_cast<Lanes>(_mm256_extractf128_ps(g, 1)));
}

}  // namespace NoiseLib::lattice3

#include "noise/Avx2End.h"

#endif
