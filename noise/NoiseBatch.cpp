/*
 * Evaluates noise over arrays of points through a table of function pointers, one table per lane
 * path. The first call that needs a table picks the widest path the processor can run and keeps
 * its address in a single atomic pointer. The batch entry points load that pointer on every call,
 * and useBatchPath replaces it, so a switch affects all three functions together.
 */
#include "noise/NoiseBatch.h"

#include <atomic>

#include "noise/BatchLanes.h"
#include "noise/CellularNoise.h"
#include "noise/NoiseLib.h"

namespace NoiseLib {
namespace {

// The batch functions of one lane path.
struct LaneKernels {
  batch::PointKernel gradientNoise3D;
  batch::PointKernel simplexNoise3D;
  batch::SettingsKernel cellularNoise;
};

void gradientNoise3DEach(const float* x, const float* y, const float* z, float* out, int n) {
  for (int i = 0; i < n; ++i) out[i] = gradientNoise3D(x[i], y[i], z[i]);
}

void simplexNoise3DEach(const float* x, const float* y, const float* z, float* out, int n) {
  for (int i = 0; i < n; ++i) out[i] = simplexNoise3D(x[i], y[i], z[i]);
}

// Serves both the scalar and the SSE2 table, so switching between those two paths leaves cellular
// noise on the same code.
void cellularNoiseEach(const float* x, const float* y, const float* z,
                       const NoiseSettings& settings, float* out, int n) {
  for (int i = 0; i < n; ++i) out[i] = cellularNoise(Point3(x[i], y[i], z[i]), settings);
}

const LaneKernels scalarKernels = {gradientNoise3DEach, simplexNoise3DEach, cellularNoiseEach};
#if ZELKAN_BATCH_X86
// Cellular noise has no two-lane form: two lanes do not pay for the cells only one needs.
const LaneKernels sse2Kernels = {batch::gradientNoise3DSse2, batch::simplexNoise3DSse2,
                                 cellularNoiseEach};
const LaneKernels avx2Kernels = {batch::gradientNoise3DAvx2, batch::simplexNoise3DAvx2,
                                 batch::cellularNoiseAvx2};
#endif

// The kernels of the path, or null where this build or processor cannot run it.
const LaneKernels* kernelsOf(BatchPath path) {
  switch (path) {
    case BatchPath::Scalar:
      return &scalarKernels;
#if ZELKAN_BATCH_X86
    case BatchPath::Sse2:
      return &sse2Kernels;
    case BatchPath::Avx2:
      // Must run before __builtin_cpu_supports when this is reached from a static initialiser,
      // which may come before the runtime has filled in the processor data.
      __builtin_cpu_init();
      return __builtin_cpu_supports("avx2") ? &avx2Kernels : nullptr;
#endif
    // Without the x86 lanes, Sse2 and Avx2 end here too, as does a value outside the enum.
    default:
      return nullptr;
  }
}

BatchPath widestPath() {
  // Widest first, since the first available path wins. Scalar needs no test because its table
  // exists in every build.
  for (BatchPath path : {BatchPath::Avx2, BatchPath::Sse2}) {
    if (kernelsOf(path)) return path;
  }
  return BatchPath::Scalar;
}

// Chosen on first use; a function-local static, so callers from other static initialisers see
// it set too.
std::atomic<const LaneKernels*>& activeKernels() {
  static std::atomic<const LaneKernels*> active{kernelsOf(widestPath())};
  return active;
}

// The pointer is never null: it starts from an available path, and useBatchPath stores only
// non-null tables. Relaxed order is enough because the tables are constant.
const LaneKernels& kernels() { return *activeKernels().load(std::memory_order_relaxed); }

}  // namespace

BatchPath activeBatchPath() {
  const LaneKernels* active = &kernels();
  // The path is recovered by comparing table addresses. An unavailable path yields null, which
  // cannot equal the active table.
  for (BatchPath path : {BatchPath::Avx2, BatchPath::Sse2}) {
    if (active == kernelsOf(path)) return path;
  }
  return BatchPath::Scalar;
}

bool batchPathAvailable(BatchPath path) { return kernelsOf(path) != nullptr; }

bool useBatchPath(BatchPath path) {
  const LaneKernels* chosen = kernelsOf(path);
  if (!chosen) return false;
  activeKernels().store(chosen, std::memory_order_relaxed);
  return true;
}

void gradientNoise3DBatch(const float* x, const float* y, const float* z, float* out, int n) {
  // An empty or negative count returns before a table is chosen, so kernels only see n of at least
  // 1.
  if (n > 0) kernels().gradientNoise3D(x, y, z, out, n);
}

void simplexNoise3DBatch(const float* x, const float* y, const float* z, float* out, int n) {
  if (n > 0) kernels().simplexNoise3D(x, y, z, out, n);
}

void cellularNoiseBatch(const float* x, const float* y, const float* z,
                        const NoiseSettings& settings, float* out, int n) {
  if (n > 0) kernels().cellularNoise(x, y, z, settings, out, n);
}

}  // namespace NoiseLib
