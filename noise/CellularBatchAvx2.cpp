// Cellular noise of four samples at once in AVX2 double lanes, for the metric "Minkovsky
// 0.5", whose three square roots per feature point make the lanes pay; with the other metrics
// the search is cheap next to what lanes cost in cells that only some samples need, and each
// sample takes the per-sample search.
//
// Each lane runs the search of the per-sample function: its own cell, then the 26 neighbours in
// the same order, each scanned where the lane's own list admits it, the points of a cell
// inserted in sequence, with the same double-precision arithmetic. A neighbour none of the four
// lanes needs is passed over; lanes that do not need a cell, or have fewer points in it, insert
// an infinite key, which leaves their list as it is. Only this file's own functions are built
// for AVX2 (every header is read first); FMA stays off.
#include "noise/BatchLanes.h"

#if ZELKAN_BATCH_X86

#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "noise/CellularMetrics.h"
#include "noise/CellularNoise.h"
#include "noise/CellularSearch.h"
#include "noise/NoiseSettings.h"

// After every other header.
#include "noise/Avx2Begin.h"

namespace NoiseLib::batch {
namespace {

using namespace cellular;

constexpr int kLanes = 4;

using Doubles = __m256d;  // one value per sample
using Seeds = __m128i;    // the samples' 32-bit cell seeds

Doubles lanesOf(const double (&v)[kLanes]) { return _mm256_loadu_pd(v); }

// where ? chosen : other, lane by lane.
Doubles select(Doubles where, Doubles chosen, Doubles other) {
  return _mm256_blendv_pd(other, chosen, where);
}

Doubles less(Doubles a, Doubles b) { return _mm256_cmp_pd(a, b, _CMP_LT_OQ); }

Doubles absolute(Doubles v) { return _mm256_andnot_pd(_mm256_set1_pd(-0.0), v); }

Seeds advanced(Seeds seed, SequenceJump jump) {
  return _mm_add_epi32(_mm_mullo_epi32(seed, _mm_set1_epi32(static_cast<int>(jump.step))),
                       _mm_set1_epi32(static_cast<int>(jump.increment)));
}

// onePlusUnitCoordinate lane by lane.
Doubles onePlusUnit(Seeds seed) {
  const __m256i wide = _mm256_slli_epi64(_mm256_cvtepu32_epi64(seed), 20);
  const auto bits =
      static_cast<long long>(std::bit_cast<std::uint64_t>(1.0) | (std::uint64_t{1} << 19));
  return _mm256_castsi256_pd(_mm256_or_si256(wide, _mm256_set1_epi64x(bits)));
}

// MetricKey<Minkovsky05>::key and ::distance lane by lane, in the same operations.
Doubles keyOf(Doubles dx, Doubles dy, Doubles dz) {
  return _mm256_add_pd(_mm256_add_pd(_mm256_sqrt_pd(absolute(dx)), _mm256_sqrt_pd(absolute(dy))),
                       _mm256_sqrt_pd(absolute(dz)));
}

Doubles distanceOf(Doubles key) { return _mm256_mul_pd(key, key); }

// The Order smallest keys of each lane, ascending, with the distance of the last one, which
// decides whether a neighbour is scanned.
template <int Order>
struct LaneKeys {
  Doubles keys[Order];
  Doubles lastDistance;

  LaneKeys() {
    for (Doubles& k : keys) k = _mm256_set1_pd(std::numeric_limits<double>::infinity());
    lastDistance = keys[Order - 1];
  }

  // The per-sample list's insertion: each entry becomes the smaller of itself and the larger
  // of the key and the entry before it.
  void insert(Doubles key) {
    for (int k = Order - 1; k > 0; --k) {
      const Doubles above = select(less(key, keys[k - 1]), keys[k - 1], key);
      keys[k] = select(less(above, keys[k]), above, keys[k]);
    }
    keys[0] = select(less(key, keys[0]), key, keys[0]);
  }

  void settle() { lastDistance = distanceOf(keys[Order - 1]); }
};

// The sample points and the 3x3x3 cells around them, lane by lane.
struct LaneCells {
  Doubles a[3];
  Seeds seed[3][3];    // [axis][cell below, at, above]
  Doubles base[3][3];  // the cell's lowest coordinate minus 1
  Doubles faceSquared[3][3];
  Doubles faceDistance[3][3];

  explicit LaneCells(const double (&scaled)[3][kLanes]) {
    const std::uint32_t multiplier[3] = {seedX, seedY, seedZ};
    for (int axis = 0; axis < 3; ++axis) {
      a[axis] = lanesOf(scaled[axis]);
      std::uint32_t s[3][kLanes];
      double b[3][kLanes], f[3][kLanes], d[3][kLanes];
      for (int lane = 0; lane < kLanes; ++lane) {
        const AxisCells cells(scaled[axis][lane], multiplier[axis]);
        for (int o = 0; o < 3; ++o) {
          s[o][lane] = cells.seed[o];
          b[o][lane] = cells.baseMinusOne[o];
          f[o][lane] = cells.faceSquared[o];
          d[o][lane] = cells.faceDistance[o];
        }
      }
      for (int o = 0; o < 3; ++o) {
        seed[axis][o] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s[o]));
        base[axis][o] = lanesOf(b[o]);
        faceSquared[axis][o] = lanesOf(f[o]);
        faceDistance[axis][o] = lanesOf(d[o]);
      }
    }
  }
};

// Inserts the feature points of cell (i, j, k) of the block (0..2 per axis) into the lists of
// the lanes set in `scan`.
template <int Order>
void scanCell(const LaneCells& c, int i, int j, int k, Doubles scan, LaneKeys<Order>& list) {
  Seeds seed = _mm_add_epi32(_mm_add_epi32(c.seed[0][i], c.seed[1][j]), c.seed[2][k]);
  alignas(16) std::uint32_t seeds[kLanes];
  _mm_store_si128(reinterpret_cast<__m128i*>(seeds), seed);
  const int scanned = _mm256_movemask_pd(scan);
  alignas(16) std::int32_t count[kLanes];
  int most = 0;
  for (int lane = 0; lane < kLanes; ++lane) {
    count[lane] = (scanned >> lane & 1) ? poissonCount[seeds[lane] >> 24] : 0;
    most = std::max(most, count[lane]);
  }
  const Seeds counts = _mm_load_si128(reinterpret_cast<const __m128i*>(count));
  const Doubles none = _mm256_set1_pd(std::numeric_limits<double>::infinity());
  seed = advanced(seed, advance1);
  for (int p = 0; p < most; ++p) {
    const Doubles present =
        _mm256_castsi256_pd(_mm256_cvtepi32_epi64(_mm_cmpgt_epi32(counts, _mm_set1_epi32(p))));
    const Doubles px = _mm256_add_pd(c.base[0][i], onePlusUnit(advanced(seed, advance1)));
    const Doubles py = _mm256_add_pd(c.base[1][j], onePlusUnit(advanced(seed, advance2)));
    const Doubles pz = _mm256_add_pd(c.base[2][k], onePlusUnit(advanced(seed, advance3)));
    seed = advanced(seed, advance4);
    const Doubles key =
        keyOf(_mm256_sub_pd(px, c.a[0]), _mm256_sub_pd(py, c.a[1]), _mm256_sub_pd(pz, c.a[2]));
    list.insert(select(present, key, none));
  }
  list.settle();
}

// cellularNoise of four samples whose scaled points have cells that fit an int (others are
// replaced by the origin by the caller and masked afterwards).
template <int Order>
void cellularLanes(const double (&scaled)[3][kLanes], const NoiseSettings& settings,
                   float (&out)[kLanes]) {
  const LaneCells cells(scaled);
  LaneKeys<Order> list;
  const Doubles all = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
  scanCell(cells, 1, 1, 1, all, list);
  for (const CellOffset& n : neighbourCells) {
    const int i = n.x + 1, j = n.y + 1, k = n.z + 1;
    const Doubles bound = _mm256_add_pd(
        _mm256_add_pd(cells.faceSquared[0][i], cells.faceSquared[1][j]), cells.faceSquared[2][k]);
    // As in the per-sample search, a lane passes over a neighbour none of whose points can
    // enter its list: the key of the exact face distances is a lower bound of theirs.
    const Doubles nearest =
        keyOf(cells.faceDistance[0][i], cells.faceDistance[1][j], cells.faceDistance[2][k]);
    const Doubles scan =
        _mm256_and_pd(less(bound, list.lastDistance), less(nearest, list.keys[Order - 1]));
    if (_mm256_movemask_pd(scan) != 0) scanCell(cells, i, j, k, scan, list);
  }
  double keys[Order][kLanes];
  for (int k = 0; k < Order; ++k) _mm256_storeu_pd(keys[k], list.keys[k]);
  for (int lane = 0; lane < kLanes; ++lane) {
    double distances[Order];
    for (int k = 0; k < Order; ++k) {
      const double raw =
          std::min(MetricKey<Minkovsky05>::distance(keys[k][lane]), cellularNoDistance);
      distances[k] = std::sqrt(raw) * cellularDistanceScale;
    }
    out[lane] = weightedValue(distances, Order, settings);
  }
}

template <int Order>
void cellularRun(const float* x, const float* y, const float* z, const NoiseSettings& settings,
                 float* out, int n) {
  const float* coords[3] = {x, y, z};
  for (int start = 0; start < n; start += kLanes) {
    double scaled[3][kLanes];
    bool inRange[kLanes];
    for (int lane = 0; lane < kLanes; ++lane) {
      const bool present = start + lane < n;
      double a[3];
      for (int axis = 0; axis < 3; ++axis) {
        a[axis] = present ? coords[axis][start + lane] * cellularDensity : 0.0;
      }
      inRange[lane] = cellsFitInt(a);
      for (int axis = 0; axis < 3; ++axis) scaled[axis][lane] = inRange[lane] ? a[axis] : 0.0;
    }
    float values[kLanes];
    cellularLanes<Order>(scaled, settings, values);
    for (int lane = 0; lane < kLanes && start + lane < n; ++lane) {
      out[start + lane] = inRange[lane] ? values[lane] : 0.0f;
    }
  }
}

}  // namespace

void cellularNoiseAvx2(const float* x, const float* y, const float* z,
                       const NoiseSettings& settings, float* out, int n) {
  if (settings.worleyDistance != Minkovsky05) {
    for (int i = 0; i < n; ++i) out[i] = cellularNoise(Point3(x[i], y[i], z[i]), settings);
    return;
  }
  switch (orderOf(settings)) {
    case 1:
      return cellularRun<1>(x, y, z, settings, out, n);
    case 2:
      return cellularRun<2>(x, y, z, settings, out, n);
    case 3:
      return cellularRun<3>(x, y, z, settings, out, n);
    default:
      return cellularRun<4>(x, y, z, settings, out, n);
  }
}

}  // namespace NoiseLib::batch

#include "noise/Avx2End.h"

#endif
