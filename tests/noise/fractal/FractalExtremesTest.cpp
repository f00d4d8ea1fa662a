/*
 * Pushes the fractal functions to the ends of float and checks that they still behave: results are
 * numbers, octave counts past the limit act as the limit, and octaves just below it still count.
 * kFunctions gives the plain and band-limited forms one signature, so the same loops drive them
 * all. Settings start from settingsFor and are then changed field by field. The last test goes
 * through the fractalNoise dispatch instead and compares raw bits between calls and threads.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

#include "noise/NoiseLib.h"
#include "tests/noise/fractal/FractalSettings.h"

namespace {

using fractaltest::kPoints;
using fractaltest::settingsFor;
using NoiseLib::NoiseSettings;

const float inf = std::numeric_limits<float>::infinity();
const float nan = std::numeric_limits<float>::quiet_NaN();
// Finite itself, but doubling it gives infinity, so overflow can arise inside an evaluation and
// not only come in as an argument.
const float big = std::numeric_limits<float>::max();

using Evaluate = std::function<float(const Point3&, float width, const NoiseSettings&)>;

struct Function {
  const char* name;
  Evaluate evaluate;
};

// Every plain and band-limited fractal, taking a width that the plain ones ignore.
const Function kFunctions[] = {
    {"fractal",
     [](const Point3& p, float, const NoiseSettings& s) { return NoiseLib::fractalSum(p, s); }},
    {"fractal bl", [](const Point3& p, float w,
                      const NoiseSettings& s) { return NoiseLib::fractalSum(p, w, s); }},
    {"turbulence",
     [](const Point3& p, float, const NoiseSettings& s) { return NoiseLib::turbulenceSum(p, s); }},
    {"turbulence bl", [](const Point3& p, float w,
                         const NoiseSettings& s) { return NoiseLib::turbulenceSum(p, w, s); }},
    {"fbm", [](const Point3& p, float, const NoiseSettings& s) { return NoiseLib::fbmSum(p, s); }},
    {"fbm bl",
     [](const Point3& p, float w, const NoiseSettings& s) { return NoiseLib::fbmSum(p, w, s); }},
    {"fbm turbulence", [](const Point3& p, float,
                          const NoiseSettings& s) { return NoiseLib::fbmTurbulenceSum(p, s); }},
    {"fbm turbulence bl",
     [](const Point3& p, float w, const NoiseSettings& s) {
       return NoiseLib::fbmTurbulenceSum(p, w, s);
     }},
    {"hetero",
     [](const Point3& p, float, const NoiseSettings& s) { return NoiseLib::heteroTerrain(p, s); }},
    {"hybrid", [](const Point3& p, float,
                  const NoiseSettings& s) { return NoiseLib::hybridMultiFractal(p, s); }},
    {"hybrid bl", [](const Point3& p, float w,
                     const NoiseSettings& s) { return NoiseLib::hybridMultiFractal(p, w, s); }},
    {"ridged", [](const Point3& p, float,
                  const NoiseSettings& s) { return NoiseLib::ridgedMultiFractal(p, s); }},
    {"ridged bl", [](const Point3& p, float w,
                     const NoiseSettings& s) { return NoiseLib::ridgedMultiFractal(p, w, s); }},
};

// The member pointer lets one loop write whichever float setting is under test; the field name
// only labels a failure.
struct Variation {
  const char* field;
  float NoiseSettings::*member;
  std::vector<float> values;
};

// One field at a time pushed to the ends of float: no setting may hang, run for billions of
// octaves or give something that is not a number.
TEST(FractalExtremes, EveryFunctionGivesANumberForExtremeInputs) {
  // 3e9 is finite but above 2147483647, so it does not fit a 32-bit octave count. A lacunarity of
  // 0 raised to a negative power is infinite, and a negative one raised to a fractional power is
  // not a number.
  const std::vector<Variation> variations = {
      {"levels", &NoiseSettings::levels, {nan, inf, -inf, 1e30f, -1e30f, 3e9f, 20.0f, -2.5f}},
      {"H", &NoiseSettings::fractalH, {nan, inf, -inf, 1e30f, -1e30f, 0.0f}},
      {"lacunarity",
       &NoiseSettings::fractalLacunarity,
       {0.0f, -2.0f, nan, inf, -inf, 1e30f, 1e-30f}},
      {"offset", &NoiseSettings::fractalOffset, {nan, inf, -inf, 1e30f}},
      {"gain", &NoiseSettings::fractalGain, {nan, inf, -inf, 1e30f}},
      {"spread", &NoiseSettings::worleySpread, {0.0f, nan, 1e-38f}},
  };
  const Point3 points[] = {
      kPoints[0], {1e30f, -1e30f, 2.0f}, {big, 0.5f, -big}, {inf, 0.0f, 0.0f}, {0.0f, nan, 0.0f}};
  const float widths[] = {0.01f, nan, inf, -1.0f, 1e30f};
  for (int basis : {int{NoiseLib::Perlin3D}, int{NoiseLib::Simplex4D}, int{NoiseLib::Worley}, 9}) {
    for (const Variation& v : variations) {
      for (float value : v.values) {
        // Fresh settings for each value keep an earlier extreme from leaking into the next case.
        // The loops make 4 bases x 32 values x 13 functions x 5 points x 5 widths = 41600
        // evaluations, so a single slow setting shows up as a long run.
        NoiseSettings s = settingsFor(basis, 6.0f);
        s.*v.member = value;
        for (const Function& f : kFunctions) {
          for (const Point3& p : points) {
            for (float w : widths) {
              const float r = f.evaluate(p, w, s);
              // Infinity passes here; only NaN is refused. ASSERT stops at the first one, since a
              // bad setting would otherwise fail for many points and widths.
              ASSERT_FALSE(std::isnan(r)) << f.name << " basis " << basis << " " << v.field << " = "
                                          << value << " at " << p.x << " width " << w;
            }
          }
        }
      }
    }
  }
}

// A levels value and the in-range value that must give the same result.
struct LevelsLimit {
  float levels, sameAs;
};

// levels is limited to maxFractalOctaves either way; not a number counts as 0.
TEST(FractalExtremes, LevelsBeyondTheOctaveLimitActAsTheLimit) {
  const float limit = static_cast<float>(NoiseLib::maxFractalOctaves);
  const LevelsLimit cases[] = {{inf, limit},   {1e30f, limit},   {3e9f, limit},
                               {-inf, -limit}, {-1e30f, -limit}, {nan, 0.0f}};
  for (const LevelsLimit& c : cases) {
    for (int basis : {NoiseLib::Perlin3D, NoiseLib::Worley}) {
      NoiseSettings s = settingsFor(basis, c.levels);
      s.fractalH = 0.0f;  // every octave at full amplitude, so a lost one would show
      s.fractalGain = 1.0f;
      s.fractalOffset = 1.0f;
      // Copied after the other fields are set, so the two settings differ in levels alone.
      NoiseSettings limited = s;
      limited.levels = c.sameAs;
      for (const Function& f : kFunctions) {
        for (const Point3& p : kPoints) {
          // This also fails if both sides are NaN, because NaN never equals itself.
          EXPECT_EQ(f.evaluate(p, 0.01f, s), f.evaluate(p, 0.01f, limited))
              << f.name << " levels " << c.levels;
        }
      }
    }
  }
}

// Octaves up to the limit all count: 127 and 128 octaves differ.
TEST(FractalExtremes, OctavesBelowTheLimitAllCount) {
  NoiseSettings s = settingsFor(NoiseLib::Perlin3D, NoiseLib::maxFractalOctaves);
  s.fractalH = 0.0f;
  // The last octave samples at about 1.01^127 = 3.5 times the point. With a lacunarity of 2 the
  // coordinates would soon pass 2^23, where floats have no fraction; gradient noise is 0 at whole
  // numbers, so octave 128 would add nothing.
  s.fractalLacunarity = 1.01f;  // stays finite over 128 octaves and never hits whole numbers
  NoiseSettings fewer = s;
  fewer.levels = NoiseLib::maxFractalOctaves - 1;
  EXPECT_NE(NoiseLib::fbmSum(kPoints[0], s), NoiseLib::fbmSum(kPoints[0], fewer));
}

// The same inputs give the same bits on every call and on every thread.
TEST(FractalExtremes, IsBitIdenticalAcrossCallsAndThreads) {
  auto evaluateAll = [] {
    std::vector<std::uint32_t> out;
    for (int basis : {NoiseLib::Perlin3D, NoiseLib::Simplex3D, NoiseLib::Worley}) {
      for (int type = NoiseLib::Fractal; type <= NoiseLib::RidgedMultiFractal; ++type) {
        // 5.7 levels make five whole octaves and a part octave of 0.7, so both kinds are covered.
        NoiseSettings s = settingsFor(basis, 5.7f);
        s.fractalType = type;
        s.wF2 = -0.4f;
        for (int i = 0; i < 64; ++i) {
          // As i runs from 0 to 63, x goes from -9 to about 14.3, y from 1.3 to about -5.6 and z
          // from 0 to about 198, so the points cross cells of both signs.
          const Point3 p(0.37f * i - 9.0f, 1.3f - 0.11f * i, 0.05f * i * i);
          // Comparing bits tells 0 from -0 and lets identical NaNs match, which comparing floats
          // would not.
          out.push_back(std::bit_cast<std::uint32_t>(NoiseLib::fractalNoise(p, s)));
          out.push_back(std::bit_cast<std::uint32_t>(NoiseLib::fractalNoiseFiltered(p, 0.5f, s)));
        }
      }
    }
    return out;
  };
  const std::vector<std::uint32_t> expected = evaluateAll();
  EXPECT_EQ(evaluateAll(), expected);
  // Sized before the threads start, so the element each thread refers to never moves and no two
  // threads write the same one.
  std::vector<std::vector<std::uint32_t>> results(4);
  std::vector<std::thread> threads;
  for (auto& r : results) threads.emplace_back([&r, &evaluateAll] { r = evaluateAll(); });
  // The results may be read only after every thread has been joined.
  for (auto& t : threads) t.join();
  for (const auto& r : results) EXPECT_EQ(r, expected);
}

}  // namespace
