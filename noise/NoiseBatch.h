#pragma once

#include "noise/NoiseSettings.h"

// Batch forms of the noise functions, for callers that shade a run of samples at once.
//
// Each evaluates n points given as three coordinate arrays and writes n results:
// out[i] is bit for bit what the per-sample function returns for (x[i], y[i], z[i]), for every
// input, including coordinates that are negative, huge or not finite. They allocate nothing,
// keep no state and may be called from any thread; n <= 0 writes nothing. The output may not
// overlap the inputs.
//
// The samples are evaluated several at a time in SIMD lanes where the processor has them (AVX2
// or SSE2 on x86, chosen once when the library loads), one at a time elsewhere.
namespace NoiseLib {

// gradientNoise3D(x[i], y[i], z[i]).
void gradientNoise3DBatch(const float* x, const float* y, const float* z, float* out, int n);

// simplexNoise3D(x[i], y[i], z[i]).
void simplexNoise3DBatch(const float* x, const float* y, const float* z, float* out, int n);

// cellularNoise(Point3(x[i], y[i], z[i]), settings). Lanes pay only for the metric
// "Minkovsky 0.5" (four samples in AVX2 double lanes); the others search sample by sample.
void cellularNoiseBatch(const float* x, const float* y, const float* z,
                        const NoiseSettings& settings, float* out, int n);

// fractalNoise(Point3(x[i], y[i], z[i]), settings): the octaves of the whole run are taken
// together, each through the batch form of its basis function where there is one.
void fractalNoiseBatch(const float* x, const float* y, const float* z,
                       const NoiseSettings& settings, float* out, int n);

// Which lanes the batch forms use.
enum class BatchPath : int {
  Scalar = 0,  // one sample at a time through the per-sample functions
  Sse2 = 1,    // four float lanes
  Avx2 = 2,    // eight float lanes (four double lanes for cellular noise)
};

// The path in use: the widest the processor supports, unless changed below.
BatchPath activeBatchPath();

// Whether this build and processor can run the path.
bool batchPathAvailable(BatchPath path);

// Switches every batch function to the path, for tests and benchmarks that compare the paths;
// returns false, changing nothing, when the path is not available. Not meant to be called while
// other threads evaluate.
bool useBatchPath(BatchPath path);

}  // namespace NoiseLib
