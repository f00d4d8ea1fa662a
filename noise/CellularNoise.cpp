#include "noise/CellularNoise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace NoiseLib {
namespace {

// Per-cell sequence: seed = step * seed + increment, modulo 2^32.
constexpr std::uint32_t sequenceStep = 1402024253u;
constexpr std::uint32_t sequenceIncrement = 586950981u;

// k advances of the sequence folded into one multiply-add, so that the coordinates of a
// feature point do not wait on each other. Exact: it is the same arithmetic modulo 2^32.
struct SequenceJump {
  std::uint32_t step;
  std::uint32_t increment;

  constexpr std::uint32_t operator()(std::uint32_t seed) const { return step * seed + increment; }
};

constexpr SequenceJump jumpBy(int advances) {
  SequenceJump jump{1u, 0u};
  for (int i = 0; i < advances; ++i) {
    jump = {sequenceStep * jump.step, sequenceStep * jump.increment + sequenceIncrement};
  }
  return jump;
}

constexpr SequenceJump advance1 = jumpBy(1);
constexpr SequenceJump advance2 = jumpBy(2);
constexpr SequenceJump advance3 = jumpBy(3);
constexpr SequenceJump advance4 = jumpBy(4);

// Cell seed multipliers per axis.
constexpr std::uint32_t seedX = 702395077u;
constexpr std::uint32_t seedY = 915488749u;
constexpr std::uint32_t seedZ = 2120969693u;

constexpr double twoToMinus32 = 1.0 / 4294967296.0;

// Scaled coordinates must lie strictly inside this bound for their cell to fit an int.
constexpr double cellCoordinateLimit = 2147483648.0;

template <int Metric>
double metricDistance(double dx, double dy, double dz) {
  if constexpr (Metric == Square) {
    return dx * dx + dy * dy + dz * dz;
  } else if constexpr (Metric == Manhattan) {
    return std::fabs(dx) + std::fabs(dy) + std::fabs(dz);
  } else if constexpr (Metric == Chebychev) {
    return std::max(std::max(std::fabs(dx), std::fabs(dy)), std::fabs(dz));
  } else if constexpr (Metric == Minkovsky05) {
    const double s = std::sqrt(std::fabs(dx)) + std::sqrt(std::fabs(dy)) + std::sqrt(std::fabs(dz));
    return s * s;
  } else if constexpr (Metric == Minkovsky4) {
    const double x2 = dx * dx, y2 = dy * dy, z2 = dz * dz;
    return std::sqrt(std::sqrt(x2 * x2 + y2 * y2 + z2 * z2));
  } else {
    return std::sqrt(dx * dx + dy * dy + dz * dz);
  }
}

// Inserts d into the ascending list of n entries if it is below the last one, after any
// entries equal to it; the last entry falls off.
inline void insertDistance(double d, int n, double* list) {
  if (!(d < list[n - 1])) return;
  int i = n - 1;
  while (i > 0 && list[i - 1] > d) {
    list[i] = list[i - 1];
    --i;
  }
  list[i] = d;
}

// Scans the cell with the given seed whose lowest corner is (bx, by, bz).
template <int Metric>
void scanSeededCell(std::uint32_t seed, double bx, double by, double bz, const double a[3], int n,
                    double* list) {
  const int count = poissonCount[seed >> 24];
  seed = advance1(seed);
  for (int i = 0; i < count; ++i) {
    const double fx = (static_cast<double>(advance1(seed)) + 0.5) * twoToMinus32;
    const double fy = (static_cast<double>(advance2(seed)) + 0.5) * twoToMinus32;
    const double fz = (static_cast<double>(advance3(seed)) + 0.5) * twoToMinus32;
    seed = advance4(seed);
    insertDistance(metricDistance<Metric>(bx + fx - a[0], by + fy - a[1], bz + fz - a[2]), n, list);
  }
}

// Neighbour cells in visiting order; each is scanned only if the squared distance to its
// nearest face, edge or corner is below the current last entry of the list.
struct CellOffset {
  signed char x, y, z;
};

constexpr CellOffset neighbourCells[26] = {
    // faces
    {-1, 0, 0},
    {0, -1, 0},
    {0, 0, -1},
    {1, 0, 0},
    {0, 1, 0},
    {0, 0, 1},
    // edges
    {-1, -1, 0},
    {-1, 0, -1},
    {0, -1, -1},
    {1, 1, 0},
    {1, 0, 1},
    {0, 1, 1},
    {-1, 1, 0},
    {-1, 0, 1},
    {0, -1, 1},
    {1, -1, 0},
    {1, 0, -1},
    {0, 1, -1},
    // corners
    {-1, -1, -1},
    {-1, -1, 1},
    {-1, 1, -1},
    {-1, 1, 1},
    {1, -1, -1},
    {1, -1, 1},
    {1, 1, -1},
    {1, 1, 1},
};

// Cell index by truncation toward zero, minus 1 for negative values: a negative whole
// number lies at fraction 1 in the cell below. |c| < 2^31.
inline int cellIndex(double c) { return static_cast<int>(c) - (c < 0.0 ? 1 : 0); }

inline bool cellsFitInt(const double a[3]) {
  return std::fabs(a[0]) < cellCoordinateLimit && std::fabs(a[1]) < cellCoordinateLimit &&
         std::fabs(a[2]) < cellCoordinateLimit;
}

// One axis of the 3x3x3 block around the sample's cell: the seed term and the lowest
// coordinate of the cells below, at and above, and the squared distances to their faces
// (0 for the cell itself).
struct AxisCells {
  std::uint32_t seed[3];
  double base[3];
  double faceSquared[3];

  AxisCells(double c, std::uint32_t multiplier) {
    const int cell = cellIndex(c);
    const auto wrapped = static_cast<std::uint32_t>(cell);
    const double corner = cell;
    const double fraction = c - corner;
    const double far = 1.0 - fraction;
    seed[0] = multiplier * (wrapped - 1u);
    seed[1] = multiplier * wrapped;
    seed[2] = multiplier * (wrapped + 1u);
    base[0] = corner - 1.0;
    base[1] = corner;
    base[2] = corner + 1.0;
    faceSquared[0] = fraction * fraction;
    faceSquared[1] = 0.0;
    faceSquared[2] = far * far;
  }
};

template <int Metric>
void searchCells(const double a[3], int n, double* list) {
  const AxisCells x(a[0], seedX), y(a[1], seedY), z(a[2], seedZ);
  scanSeededCell<Metric>(x.seed[1] + y.seed[1] + z.seed[1], x.base[1], y.base[1], z.base[1], a, n,
                         list);
  for (const CellOffset& o : neighbourCells) {
    const int i = o.x + 1, j = o.y + 1, k = o.z + 1;
    const double bound = x.faceSquared[i] + y.faceSquared[j] + z.faceSquared[k];
    if (bound < list[n - 1]) {
      scanSeededCell<Metric>(x.seed[i] + y.seed[j] + z.seed[k], x.base[i], y.base[j], z.base[k], a,
                             n, list);
    }
  }
}

template <int Metric>
void scanCellWith(int cx, int cy, int cz, const double a[3], int n, double* list) {
  const auto ux = static_cast<std::uint32_t>(cx), uy = static_cast<std::uint32_t>(cy),
             uz = static_cast<std::uint32_t>(cz);
  scanSeededCell<Metric>(seedX * ux + seedY * uy + seedZ * uz, cx, cy, cz, a, n, list);
}

// Calls f.template operator()<Metric>() for the metric value; others measure as Linear.
template <class F>
void withMetric(int metric, F&& f) {
  switch (metric) {
    case Square:
      f.template operator()<Square>();
      break;
    case Manhattan:
      f.template operator()<Manhattan>();
      break;
    case Chebychev:
      f.template operator()<Chebychev>();
      break;
    case Minkovsky05:
      f.template operator()<Minkovsky05>();
      break;
    case Minkovsky4:
      f.template operator()<Minkovsky4>();
      break;
    default:
      f.template operator()<Linear>();
      break;
  }
}

constexpr float weightThreshold = 0.0001f;

inline bool weighs(float w) { return w > weightThreshold || w < -weightThreshold; }

}  // namespace

void scanCell(int cx, int cy, int cz, const double a[3], int n, double* distances, int metric) {
  if (n < 1) return;
  withMetric(metric, [&]<int Metric>() { scanCellWith<Metric>(cx, cy, cz, a, n, distances); });
}

void cellularDistances(const double p[3], int n, int metric, double* distances) {
  if (n < 1) return;
  std::fill(distances, distances + n, cellularNoDistance);
  const double a[3] = {p[0] * cellularDensity, p[1] * cellularDensity, p[2] * cellularDensity};
  if (cellsFitInt(a)) {
    withMetric(metric, [&]<int Metric>() { searchCells<Metric>(a, n, distances); });
  }
  for (int i = 0; i < n; ++i) distances[i] = std::sqrt(distances[i]) * cellularDistanceScale;
}

float cellularNoise(const Point3& point, const NoiseSettings& settings) {
  const double p[3] = {point.x, point.y, point.z};
  const double a[3] = {p[0] * cellularDensity, p[1] * cellularDensity, p[2] * cellularDensity};
  if (!cellsFitInt(a)) return 0.0f;

  const float weights[cellularMaxOrder] = {settings.wF1, settings.wF2, settings.wF3, settings.wF4};
  const int n = weighs(settings.wF4) ? 4 : weighs(settings.wF3) ? 3 : weighs(settings.wF2) ? 2 : 1;
  double distances[cellularMaxOrder];
  cellularDistances(p, n, settings.worleyDistance, distances);

  float v = static_cast<float>(distances[0]) * weights[0];
  for (int i = 1; i < n; ++i) v += static_cast<float>(distances[i]) * weights[i];
  const float result = v / settings.worleySpread * 2.0f - 1.0f;
  return std::isnan(result) ? 0.0f : result;
}

}  // namespace NoiseLib
