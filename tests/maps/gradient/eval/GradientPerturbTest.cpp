#include <gtest/gtest.h>

#include "maps/gradient/KeyLookup.h"
#include "maps/gradient/pattern/GradientShapes.h"
#include "tests/maps/gradient/FixedMap.h"
#include "tests/maps/gradient/eval/EvalFixture.h"

namespace {

using namespace gradientmap;
using namespace gradienttest;

class GradientPerturbTest : public GradientEvalTest {
 protected:
  // The mapping's bump basis at the current point (the mapping's own business).
  void Basis(Point3 basis[3]) {
    Point3 p;
    ASSERT_TRUE(mapping.GetBump(sc, p, basis));
  }
};

TEST_F(GradientPerturbTest, OnlyTheUVWTypeHasABump) {
  SetUVW(0.3f);
  for (int type = kTypeNormal; type <= kTypeParticleSize; ++type) {
    settings.type = type;
    Point3 n(9.0f, 9.0f, 9.0f);
    EXPECT_FALSE(Perturb(n)) << type;
  }
}

TEST_F(GradientPerturbTest, ALinearRampSlopesDownTheFirstBasisVector) {
  SetUVW(0.3f, 0.7f);
  Point3 basis[3];
  Basis(basis);
  Point3 n;
  ASSERT_TRUE(Perturb(n));
  // The mean rises by 0.001 per step along u only: slope 1, turned against the rise.
  ExpectNear(n, -basis[0], 2e-3f);
  settings.reverse = true;
  ASSERT_TRUE(Perturb(n));
  ExpectNear(n, basis[0], 2e-3f);
}

TEST_F(GradientPerturbTest, ARadialRampSlopesAlongUAndV) {
  settings.uvwType = kShapeRadial;
  // Distance 0.25 from the centre along (0.6, 0.8): the position falls with slope
  // -2 * (0.6, 0.8) in u and v, and the bump turns against it.
  SetUVW(0.65f, 0.7f);
  Point3 basis[3];
  Basis(basis);
  Point3 n;
  ASSERT_TRUE(Perturb(n));
  ExpectNear(n, -(-1.2f * basis[0] - 1.6f * basis[1]), 1e-2f);
}

TEST_F(GradientPerturbTest, AConstantGradientHasNoBump) {
  setKey(keys, 1, 1.0f, AColor(0.0f, 0.0f, 0.0f, 1.0f), nullptr);
  SetUVW(0.3f);
  Point3 n(9.0f, 9.0f, 9.0f);
  ASSERT_TRUE(Perturb(n));
  EXPECT_EQ(n, Point3(0.0f, 0.0f, 0.0f));
}

TEST_F(GradientPerturbTest, KeyMapBumpsAreAddedByTheirWeight) {
  FixedMap bumpy(AColor(1.0f, 1.0f, 1.0f, 1.0f), Point3(0.0f, 0.0f, 5.0f));
  setKeyMap(keys, 1, &bumpy);
  SetUVW(0.3f);
  Point3 basis[3];
  Basis(basis);
  Point3 n;
  ASSERT_TRUE(Perturb(n));
  ExpectNear(n, -basis[0] + Point3(0.0f, 0.0f, 1.5f), 2e-3f);
  // Reversed, the key lookup is at 0.7.
  settings.reverse = true;
  ASSERT_TRUE(Perturb(n));
  ExpectNear(n, basis[0] + Point3(0.0f, 0.0f, 3.5f), 2e-3f);
}

TEST_F(GradientPerturbTest, DistortionShiftsEverySampleAlike) {
  FixedMap distortion(AColor(0.0f, 0.0f, 0.0f, 1.0f));
  FixedMap bumpy(AColor(1.0f, 1.0f, 1.0f, 1.0f), Point3(0.0f, 0.0f, 5.0f));
  setKeyMap(keys, 1, &bumpy);
  settings.disOn = true;
  settings.disStr = 0.2f;
  settings.disTex = &distortion;  // offset (1 - 0) * 0.2
  SetUVW(0.3f);
  Point3 basis[3];
  Basis(basis);
  Point3 n;
  ASSERT_TRUE(Perturb(n));
  ExpectNear(n, -basis[0] + Point3(0.0f, 0.0f, 2.5f), 2e-3f);
}

}  // namespace
