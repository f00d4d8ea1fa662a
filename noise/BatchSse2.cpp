// The batch kernels in four SSE2 float lanes, the baseline of x86-64 (and of the i386 build,
// which does its float arithmetic in SSE2).
#include "noise/BatchLanes.h"

#if ZELKAN_BATCH_X86

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

#include "noise/BatchTables.h"

namespace NoiseLib::batch {
namespace {

struct Sse2 {
  static constexpr int width = 4;
  using F = __m128;
  using I = __m128i;

  static F load(const float* p) { return _mm_loadu_ps(p); }
  static void store(float* p, F v) { _mm_storeu_ps(p, v); }
  static F set(float v) { return _mm_set1_ps(v); }
  static I seti(int v) { return _mm_set1_epi32(v); }
  static F allOnes() { return _mm_castsi128_ps(_mm_set1_epi32(-1)); }

  static F add(F a, F b) { return _mm_add_ps(a, b); }
  static F sub(F a, F b) { return _mm_sub_ps(a, b); }
  static F mul(F a, F b) { return _mm_mul_ps(a, b); }
  static F bitAnd(F a, F b) { return _mm_and_ps(a, b); }
  static F bitOr(F a, F b) { return _mm_or_ps(a, b); }
  static F bitXor(F a, F b) { return _mm_xor_ps(a, b); }
  static F andNot(F a, F b) { return _mm_andnot_ps(a, b); }  // ~a & b
  static F lt(F a, F b) { return _mm_cmplt_ps(a, b); }
  static F ge(F a, F b) { return _mm_cmpge_ps(a, b); }

  static I truncate(F v) { return _mm_cvttps_epi32(v); }
  static F toFloat(I v) { return _mm_cvtepi32_ps(v); }
  static F asFloat(I v) { return _mm_castsi128_ps(v); }
  static I asInt(F v) { return _mm_castps_si128(v); }
  static I addi(I a, I b) { return _mm_add_epi32(a, b); }
  static I andi(I a, I b) { return _mm_and_si128(a, b); }
  static I cmpeqi(I a, I b) { return _mm_cmpeq_epi32(a, b); }
  static I slli(I v, int bits) { return _mm_slli_epi32(v, bits); }
  static I srli(I v, int bits) { return _mm_srli_epi32(v, bits); }
  static I cmpgti(I a, I b) { return _mm_cmpgt_epi32(a, b); }

  // Where mask is all ones, chosen; where all zeros, other.
  static F select(F mask, F chosen, F other) {
    return _mm_or_ps(_mm_and_ps(mask, chosen), _mm_andnot_ps(mask, other));
  }
  // By the sign bit of each lane of pick alone.
  static F bySign(I pick, F chosen, F other) {
    return select(_mm_castsi128_ps(_mm_srai_epi32(pick, 31)), chosen, other);
  }

  // Four bytes from table + index per lane, little-endian.
  static I gatherBytes(const std::array<unsigned char, 516>& table, I index) {
    alignas(16) std::int32_t at[width];
    _mm_store_si128(reinterpret_cast<__m128i*>(at), index);
    std::int32_t word[width];
    for (int k = 0; k < width; ++k) std::memcpy(&word[k], table.data() + at[k], sizeof word[k]);
    return _mm_set_epi32(word[3], word[2], word[1], word[0]);
  }

  // float(i + j + k) of the exact sum: it is exact in double, and rounding it to float once is
  // the rounding of the integer.
  static F cellSum(I i, I j, I k) {
    const auto half = [](I i, I j, I k) {
      return _mm_cvtpd_ps(
          _mm_add_pd(_mm_add_pd(_mm_cvtepi32_pd(i), _mm_cvtepi32_pd(j)), _mm_cvtepi32_pd(k)));
    };
    const auto upper = [](I v) { return _mm_shuffle_epi32(v, 0xEE); };
    return _mm_movelh_ps(half(i, j, k), half(upper(i), upper(j), upper(k)));
  }
};

}  // namespace
}  // namespace NoiseLib::batch

#include "noise/BatchKernels.h"

namespace NoiseLib::batch {

void gradientNoise3DSse2(const float* x, const float* y, const float* z, float* out, int n) {
  runLanes<Sse2, Kernels<Sse2>::gradientNoise3D>(x, y, z, out, n);
}

void simplexNoise3DSse2(const float* x, const float* y, const float* z, float* out, int n) {
  runLanes<Sse2, Kernels<Sse2>::simplexNoise3D>(x, y, z, out, n);
}

}  // namespace NoiseLib::batch

#endif
