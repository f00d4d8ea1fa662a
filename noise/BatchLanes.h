#pragma once

#include "noise/NoiseSettings.h"

// The SIMD kernels exist where the build targets x86 with SSE2: x86-64, and i386 built with it.
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
#define ZELKAN_BATCH_X86 1
#else
#define ZELKAN_BATCH_X86 0
#endif

// Entry points of the batch kernels built for one instruction set, for the dispatch.
namespace NoiseLib::batch {

using PointKernel = void (*)(const float* x, const float* y, const float* z, float* out, int n);
using SettingsKernel = void (*)(const float* x, const float* y, const float* z,
                                const NoiseSettings& settings, float* out, int n);

#if ZELKAN_BATCH_X86
// Each needs a processor with its instruction set.
void gradientNoise3DSse2(const float* x, const float* y, const float* z, float* out, int n);
void simplexNoise3DSse2(const float* x, const float* y, const float* z, float* out, int n);
void gradientNoise3DAvx2(const float* x, const float* y, const float* z, float* out, int n);
void simplexNoise3DAvx2(const float* x, const float* y, const float* z, float* out, int n);
void cellularNoiseAvx2(const float* x, const float* y, const float* z,
                       const NoiseSettings& settings, float* out, int n);
#endif

}  // namespace NoiseLib::batch
