// The batch kernels in eight AVX2 float lanes. Only this file's own functions are built for
// AVX2 (every header is read first, outside the target region), so nothing here is shared
// with code that may run on a processor without it. FMA stays off: a fused multiply-add
// rounds once where the per-sample functions round twice.
#include "noise/BatchLanes.h"

#if ZELKAN_BATCH_X86

#include <immintrin.h>

#include <array>
#include <cstdint>

#include "noise/Avx2Begin.h"
#include "noise/BatchTables.h"

namespace NoiseLib::batch {
namespace {

struct Avx2 {
  static constexpr int width = 8;
  using F = __m256;
  using I = __m256i;

  static F load(const float* p) { return _mm256_loadu_ps(p); }
  static void store(float* p, F v) { _mm256_storeu_ps(p, v); }
  static F set(float v) { return _mm256_set1_ps(v); }
  static I seti(int v) { return _mm256_set1_epi32(v); }
  static F allOnes() { return _mm256_castsi256_ps(_mm256_set1_epi32(-1)); }

  static F add(F a, F b) { return _mm256_add_ps(a, b); }
  static F sub(F a, F b) { return _mm256_sub_ps(a, b); }
  static F mul(F a, F b) { return _mm256_mul_ps(a, b); }
  static F bitAnd(F a, F b) { return _mm256_and_ps(a, b); }
  static F bitOr(F a, F b) { return _mm256_or_ps(a, b); }
  static F bitXor(F a, F b) { return _mm256_xor_ps(a, b); }
  static F andNot(F a, F b) { return _mm256_andnot_ps(a, b); }  // ~a & b
  static F lt(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_LT_OQ); }
  static F ge(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_GE_OQ); }

  static I truncate(F v) { return _mm256_cvttps_epi32(v); }
  static F toFloat(I v) { return _mm256_cvtepi32_ps(v); }
  static F asFloat(I v) { return _mm256_castsi256_ps(v); }
  static I asInt(F v) { return _mm256_castps_si256(v); }
  static I addi(I a, I b) { return _mm256_add_epi32(a, b); }
  static I andi(I a, I b) { return _mm256_and_si256(a, b); }
  static I cmpeqi(I a, I b) { return _mm256_cmpeq_epi32(a, b); }
  static I slli(I v, int bits) { return _mm256_slli_epi32(v, bits); }
  static I srli(I v, int bits) { return _mm256_srli_epi32(v, bits); }
  static I cmpgti(I a, I b) { return _mm256_cmpgt_epi32(a, b); }

  // A blend picks by the sign bit alone, so full masks and shifted bits both select.
  static F select(F mask, F chosen, F other) { return _mm256_blendv_ps(other, chosen, mask); }
  static F bySign(I pick, F chosen, F other) {
    return _mm256_blendv_ps(other, chosen, _mm256_castsi256_ps(pick));
  }

  // Four bytes from table + index per lane, little-endian.
  static I gatherBytes(const std::array<unsigned char, 516>& table, I index) {
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(table.data()), index, 1);
  }

  // float(i + j + k) of four lanes: exact in double, rounded to float once.
  static __m128 cellSumHalf(__m128i i, __m128i j, __m128i k) {
    const __m256d ij = _mm256_add_pd(_mm256_cvtepi32_pd(i), _mm256_cvtepi32_pd(j));
    return _mm256_cvtpd_ps(_mm256_add_pd(ij, _mm256_cvtepi32_pd(k)));
  }

  // float(i + j + k) of the exact sum.
  static F cellSum(I i, I j, I k) {
    const __m128 lower = cellSumHalf(_mm256_castsi256_si128(i), _mm256_castsi256_si128(j),
                                     _mm256_castsi256_si128(k));
    const __m128 upper = cellSumHalf(_mm256_extracti128_si256(i, 1), _mm256_extracti128_si256(j, 1),
                                     _mm256_extracti128_si256(k, 1));
    return _mm256_insertf128_ps(_mm256_castps128_ps256(lower), upper, 1);
  }
};

}  // namespace
}  // namespace NoiseLib::batch

#include "noise/BatchKernels.h"

namespace NoiseLib::batch {

void gradientNoise3DAvx2(const float* x, const float* y, const float* z, float* out, int n) {
  runLanes<Avx2, Kernels<Avx2>::gradientNoise3D>(x, y, z, out, n);
}

void simplexNoise3DAvx2(const float* x, const float* y, const float* z, float* out, int n) {
  runLanes<Avx2, Kernels<Avx2>::simplexNoise3D>(x, y, z, out, n);
}

}  // namespace NoiseLib::batch

#include "noise/Avx2End.h"

#endif
