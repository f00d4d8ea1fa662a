#pragma once

// The SIMD kernels exist where the build targets x86 with SSE2: x86-64, and i386 built with it.
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
#define ZELKAN_BATCH_X86 1
#else
#define ZELKAN_BATCH_X86 0
#endif

// Entry points of the batch kernels built for one instruction set, for the dispatch.
namespace NoiseLib::batch {

using PointKernel = void (*)(const float* x, const float* y, const float* z, float* out, int n);

struct LaneKernels {
  PointKernel gradientNoise3D;
  PointKernel simplexNoise3D;
};

#if ZELKAN_BATCH_X86
// The processor must support the instruction set.
extern const LaneKernels sse2Kernels;
extern const LaneKernels avx2Kernels;
#endif

}  // namespace NoiseLib::batch
