#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "maps/gradient/GradientKeys.h"
#include "maps/gradient/KeyLookup.h"
#include "tests/maps/gradient/FixedMap.h"
#include "tests/support/TestShadeContext.h"

namespace {

using namespace gradientmap;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
const AColor kGrey(0.5f, 0.5f, 0.5f, 1.0f);
const Point3 kBase(0.5f, -1.0f, 2.0f);
const Point3 kZero(0.0f, 0.0f, 0.0f);

// Keys: 0 at 0, 2 at 0.5, 3 at 0.75, 1 at 1; which of them carry a map (bumps (1, 0, 0) on
// key 0, (0, 2, 0) on key 2, (0, 0, 4) on key 3, (8, 8, 8) on key 1) is up to each case.
struct PerturbCase {
  int interpolation;
  float x;
  bool map0, map2, map3, map1;
  Point3 expected;
};

std::string Name(const ::testing::TestParamInfo<PerturbCase>& info) {
  return "Case" + std::to_string(info.index);
}

class KeyPerturb : public ::testing::TestWithParam<PerturbCase> {
 protected:
  FixedMap m0{kGrey, Point3(1.0f, 0.0f, 0.0f)}, m2{kGrey, Point3(0.0f, 2.0f, 0.0f)};
  FixedMap m3{kGrey, Point3(0.0f, 0.0f, 4.0f)}, m1{kGrey, Point3(8.0f, 8.0f, 8.0f)};
};

TEST_P(KeyPerturb, CombinesTheSegmentsKeyMapsWithTheBase) {
  const PerturbCase& c = GetParam();
  GradientKeys keys;
  setKey(keys, 0, 0.0f, kGrey, c.map0 ? &m0 : nullptr);
  setKey(keys, 1, 1.0f, kGrey, c.map1 ? &m1 : nullptr);
  setKey(keys, 2, 0.5f, kGrey, c.map2 ? &m2 : nullptr);
  setKey(keys, 3, 0.75f, kGrey, c.map3 ? &m3 : nullptr);
  sortKeys(keys);
  keys.interpolation = c.interpolation;
  TestShadeContext sc;
  const Point3 n = evalKeyPerturb(keys, c.x, kBase, sc);
  EXPECT_NEAR(n.x, c.expected.x, 1e-6f);
  EXPECT_NEAR(n.y, c.expected.y, 1e-6f);
  EXPECT_NEAR(n.z, c.expected.z, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyPerturb,
    ::testing::Values(
        // No key maps: the base, unchanged.
        PerturbCase{kLinear, 0.3f, false, false, false, false, kBase},
        PerturbCase{kSmooth, 0.9f, false, false, false, false, kBase},
        // A map only on the right key of the segment 0..0.5: base + t * P, t = 0.5.
        PerturbCase{kLinear, 0.25f, false, true, false, false, Point3(0.5f, 0.0f, 2.0f)},
        // Maps on both keys of 0.5..0.75 at t = 0.25 (Smooth: 0.15625).
        PerturbCase{kLinear, 0.5625f, false, true, true, false, Point3(0.5f, 0.5f, 3.0f)},
        PerturbCase{kSmooth, 0.5625f, false, true, true, false, Point3(0.5f, 0.6875f, 2.625f)},
        // Maps outside the segment never contribute.
        PerturbCase{kLinear, 0.25f, false, false, true, true, kBase},
        PerturbCase{kSmooth, 0.6f, true, false, false, true, kBase},
        // Ends: the end key's vector without the base.
        PerturbCase{kLinear, 0.0f, true, true, true, true, Point3(1.0f, 0.0f, 0.0f)},
        PerturbCase{kLinear, kNaN, true, false, false, false, Point3(1.0f, 0.0f, 0.0f)},
        PerturbCase{kLinear, -2.0f, false, false, false, false, kZero},
        PerturbCase{kLinear, 1.0f, true, true, true, true, Point3(8.0f, 8.0f, 8.0f)},
        PerturbCase{kSmooth, 5.0f, false, false, false, false, kZero},
        // Solid modes: the picked key's vector, never the base.
        PerturbCase{kSolidLeft, 0.6f, false, true, true, false, Point3(0.0f, 2.0f, 0.0f)},
        PerturbCase{kSolidRight, 0.6f, false, true, true, false, Point3(0.0f, 0.0f, 4.0f)},
        PerturbCase{kSolidNearest, 0.7f, false, true, true, false, Point3(0.0f, 0.0f, 4.0f)},
        PerturbCase{kSolidNearest, 0.6f, false, true, true, false, Point3(0.0f, 2.0f, 0.0f)},
        PerturbCase{kSolidRight, 0.3f, true, false, false, false, kZero}),
    Name);

}  // namespace
