// Builds the functions defined after it for AVX2, up to noise/Avx2End.h. Include it after every
// other header, so that no inline function of a header is built for AVX2 and shared with code
// that may run on a processor without it. FMA stays off: a fused multiply-add rounds once
// where the portable code rounds twice.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
