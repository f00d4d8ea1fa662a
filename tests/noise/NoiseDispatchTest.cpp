/*
 * Checks which function the dispatchers pick by comparing their bits with a direct call. kBasis
 * and kLayerings pair each selector value with the plain and filtered calls it stands for, and the
 * tests walk these tables over kPoints. The settings passed to a dispatcher and the arguments of
 * the direct call have to agree, so settingsFor and fractalSettings build them in one place.
 * Selector values outside the lists are checked against 0.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "noise/NoiseLib.h"
#include "tests/noise/NoiseBits.h"

namespace {

using NoiseLib::NoiseSettings;
using noisetest::bits;

// ReadsTheCoordinatesOfItsDimension counts changes over these points and expects exactly 3, so
// adding a point means changing that count.
const Point3 kPoints[] = {{0.3f, -1.6f, 2.45f}, {-7.9f, 3.1f, 0.55f}, {12.2f, 40.7f, -3.3f}};
// settingsFor stores this for the dispatcher, while the 4D entries of kBasis pass it directly.
// Different values on the two sides would break the match.
const float kPhase = 0.37f;

NoiseSettings settingsFor(int noiseFunction) {
  NoiseSettings s;
  s.noiseFunction = noiseFunction;
  s.phase = kPhase;
  return s;
}

// Expected results for one noiseFunction value; filtered takes the filter width as its second
// argument.
struct Basis {
  int function;
  std::function<float(const Point3&)> plain;
  std::function<float(const Point3&, float)> filtered;
};

const Basis kBasis[] = {
    {NoiseLib::Perlin2D, [](const Point3& p) { return NoiseLib::gradientNoise2D(p.x, p.y); },
     [](const Point3& p, float w) { return NoiseLib::gradientNoise2DFiltered(p.x, p.y, w); }},
    {NoiseLib::Perlin3D, [](const Point3& p) { return NoiseLib::gradientNoise3D(p.x, p.y, p.z); },
     [](const Point3& p, float w) { return NoiseLib::gradientNoise3DFiltered(p.x, p.y, p.z, w); }},
    {NoiseLib::Perlin4D,
     [](const Point3& p) { return NoiseLib::gradientNoise4D(p.x, p.y, p.z, kPhase); },
     [](const Point3& p, float w) {
       return NoiseLib::gradientNoise4DFiltered(p.x, p.y, p.z, kPhase, w);
     }},
    {NoiseLib::Simplex2D, [](const Point3& p) { return NoiseLib::simplexNoise2D(p.x, p.y); },
     [](const Point3& p, float w) { return NoiseLib::simplexNoise2DFiltered(p.x, p.y, w); }},
    {NoiseLib::Simplex3D, [](const Point3& p) { return NoiseLib::simplexNoise3D(p.x, p.y, p.z); },
     [](const Point3& p, float w) { return NoiseLib::simplexNoise3DFiltered(p.x, p.y, p.z, w); }},
    {NoiseLib::Simplex4D,
     [](const Point3& p) { return NoiseLib::simplexNoise4D(p.x, p.y, p.z, kPhase); },
     [](const Point3& p, float w) {
       return NoiseLib::simplexNoise4DFiltered(p.x, p.y, p.z, kPhase, w);
     }},
    // Cellular noise has no band-limited form: the width is ignored.
    {NoiseLib::Worley,
     [](const Point3& p) { return NoiseLib::cellularNoise(p, settingsFor(NoiseLib::Worley)); },
     [](const Point3& p, float) {
       // Built by settingsFor as in the tests, so the cellular fields left at their defaults agree
       // on both sides.
       return NoiseLib::cellularNoise(p, settingsFor(NoiseLib::Worley));
     }},
};

TEST(BasisNoise, SelectsTheFunctionOfTheNoiseFunctionValue) {
  for (const Basis& b : kBasis) {
    const NoiseSettings s = settingsFor(b.function);
    for (const Point3& p : kPoints) {
      // Comparing bits also tells -0 from +0, which float equality would accept.
      EXPECT_EQ(bits(NoiseLib::basisNoise(p, s)), bits(b.plain(p))) << b.function;
      for (float width : {1.0f, 2.04f, 3.0f}) {
        EXPECT_EQ(bits(NoiseLib::basisNoiseFiltered(p, width, s)), bits(b.filtered(p, width)))
            << b.function << " width " << width;
      }
    }
  }
}

TEST(BasisNoise, ValuesOutsideTheListGiveZero) {
  // 7 and -1 lie next to the valid range 0..6; the int limits could expose a selector used as an
  // unchecked table index.
  for (int function : {7, -1, 100, INT_MIN, INT_MAX}) {
    const NoiseSettings s = settingsFor(function);
    for (const Point3& p : kPoints) {
      EXPECT_EQ(NoiseLib::basisNoise(p, s), 0.0f) << function;
      EXPECT_EQ(NoiseLib::basisNoiseFiltered(p, 1.0f, s), 0.0f) << function;
    }
  }
}

// The 2D functions ignore z; only the 4D functions read the phase.
TEST(BasisNoise, ReadsTheCoordinatesOfItsDimension) {
  struct Case {
    int function;
    bool readsZ, readsPhase;
  } cases[] = {{NoiseLib::Perlin2D, false, false}, {NoiseLib::Perlin3D, true, false},
               {NoiseLib::Perlin4D, true, true},   {NoiseLib::Simplex2D, false, false},
               {NoiseLib::Simplex3D, true, false}, {NoiseLib::Simplex4D, true, true},
               {NoiseLib::Worley, true, false}};
  for (const Case& c : cases) {
    NoiseSettings s = settingsFor(c.function);
    // Each comparison below adds 1 when the value changed. A coordinate that is read must change
    // the result at all three points, one that is ignored at none.
    int zChanges = 0, phaseChanges = 0;
    for (const Point3& p : kPoints) {
      const float base = NoiseLib::basisNoise(p, s);
      zChanges += NoiseLib::basisNoise({p.x, p.y, p.z + 0.61f}, s) != base;
      NoiseSettings shifted = s;
      shifted.phase = kPhase + 0.43f;
      phaseChanges += NoiseLib::basisNoise(p, shifted) != base;
    }
    EXPECT_EQ(zChanges, c.readsZ ? 3 : 0) << c.function;
    EXPECT_EQ(phaseChanges, c.readsPhase ? 3 : 0) << c.function;
  }
}

// Settings are an argument here, unlike in Basis, because the test builds them for each fractal
// type and hands the same object to both sides.
struct Layering {
  int type;
  std::function<float(const Point3&, const NoiseSettings&)> plain;
  std::function<float(const Point3&, float, const NoiseSettings&)> filtered;
};

// None has no entry: its result is a remapped basis value with no layered function to call, and it
// has its own test below.
const Layering kLayerings[] = {
    {NoiseLib::Fractal,
     [](const Point3& p, const NoiseSettings& s) { return NoiseLib::fractalSum(p, s); },
     [](const Point3& p, float w, const NoiseSettings& s) {
       return NoiseLib::fractalSum(p, w, s);
     }},
    {NoiseLib::Turbulence,
     [](const Point3& p, const NoiseSettings& s) { return NoiseLib::turbulenceSum(p, s); },
     [](const Point3& p, float w, const NoiseSettings& s) {
       return NoiseLib::turbulenceSum(p, w, s);
     }},
    {NoiseLib::FBm, [](const Point3& p, const NoiseSettings& s) { return NoiseLib::fbmSum(p, s); },
     [](const Point3& p, float w, const NoiseSettings& s) { return NoiseLib::fbmSum(p, w, s); }},
    {NoiseLib::FBmTurbulence,
     [](const Point3& p, const NoiseSettings& s) { return NoiseLib::fbmTurbulenceSum(p, s); },
     [](const Point3& p, float w, const NoiseSettings& s) {
       return NoiseLib::fbmTurbulenceSum(p, w, s);
     }},
    // "Hetero Terrain" has no band-limited form; both dispatches call the plain one.
    {NoiseLib::HeteroTerrain,
     [](const Point3& p, const NoiseSettings& s) { return NoiseLib::heteroTerrain(p, s); },
     [](const Point3& p, float, const NoiseSettings& s) { return NoiseLib::heteroTerrain(p, s); }},
    {NoiseLib::HybridMultiFractal,
     [](const Point3& p, const NoiseSettings& s) { return NoiseLib::hybridMultiFractal(p, s); },
     [](const Point3& p, float w, const NoiseSettings& s) {
       return NoiseLib::hybridMultiFractal(p, w, s);
     }},
    {NoiseLib::RidgedMultiFractal,
     [](const Point3& p, const NoiseSettings& s) { return NoiseLib::ridgedMultiFractal(p, s); },
     [](const Point3& p, float w, const NoiseSettings& s) {
       return NoiseLib::ridgedMultiFractal(p, w, s);
     }},
};

// One basis function is enough, since the test varies the layering; Simplex3D ignores the phase,
// so that field keeps its default.
NoiseSettings fractalSettings(int type) {
  NoiseSettings s;
  s.noiseFunction = NoiseLib::Simplex3D;
  s.fractalType = type;
  s.levels = 4.5f;
  s.fractalH = 0.8f;
  s.fractalLacunarity = 2.1f;
  s.fractalOffset = 0.7f;
  s.fractalGain = 2.0f;
  return s;
}

TEST(FractalNoise, SelectsTheLayeringOfTheFractalType) {
  for (const Layering& l : kLayerings) {
    const NoiseSettings s = fractalSettings(l.type);
    for (const Point3& p : kPoints) {
      EXPECT_EQ(bits(NoiseLib::fractalNoise(p, s)), bits(l.plain(p, s))) << l.type;
      // The same width goes to both sides, so this checks that it is forwarded, not what it does.
      for (float width : {0.1f, 0.9f, 2.0f}) {
        EXPECT_EQ(bits(NoiseLib::fractalNoiseFiltered(p, width, s)), bits(l.filtered(p, width, s)))
            << l.type << " width " << width;
      }
    }
  }
}

// Adding 1 and halving sends -1 to 0, -0.5 to 0.25 and 1 to 1. The expected value keeps that order
// of operations because the bits have to match.
TEST(FractalNoise, NoneMapsTheBasisNoiseToZeroOne) {
  for (const Basis& b : kBasis) {
    NoiseSettings s = settingsFor(b.function);
    s.fractalType = NoiseLib::None;
    for (const Point3& p : kPoints) {
      EXPECT_EQ(bits(NoiseLib::fractalNoise(p, s)), bits((b.plain(p) + 1.0f) * 0.5f));
      EXPECT_EQ(bits(NoiseLib::fractalNoiseFiltered(p, 2.04f, s)),
                bits((b.filtered(p, 2.04f) + 1.0f) * 0.5f));
    }
  }
}

TEST(FractalNoise, ValuesOutsideTheListGiveZero) {
  // An unknown type gives 0 itself, not the 0.5 that a zero basis value would give under None. 8
  // is the first value past 0..7.
  for (int type : {8, -1, INT_MAX}) {
    const NoiseSettings s = fractalSettings(type);
    for (const Point3& p : kPoints) {
      EXPECT_EQ(NoiseLib::fractalNoise(p, s), 0.0f) << type;
      EXPECT_EQ(NoiseLib::fractalNoiseFiltered(p, 0.5f, s), 0.0f) << type;
    }
  }
}

TEST(FractalNoise, BandLimitedHeteroTerrainEqualsThePlainOne) {
  const NoiseSettings s = fractalSettings(NoiseLib::HeteroTerrain);
  for (const Point3& p : kPoints) {
    // The widths run from no filtering to a huge one; a form that faded with width could differ at
    // the large end.
    for (float width : {0.0f, 1.0f, 3.0f, 1e6f}) {
      EXPECT_EQ(bits(NoiseLib::fractalNoiseFiltered(p, width, s)),
                bits(NoiseLib::fractalNoise(p, s)));
    }
  }
}

}  // namespace
