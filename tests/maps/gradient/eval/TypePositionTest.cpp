/*
 * Checks typeScalar, which turns a shading context and a gradient type into one number, and
 * particlePosition, which does so for the particle types. Each test puts known light, normal, view
 * or particle data into a TestShadeContext and compares the result with a value worked out by
 * hand. Types with no scalar, and types whose source is absent, have to give 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maps/gradient/GradientPosition.h"
#include "maps/gradient/GradientSettings.h"
#include "sdk/Node.h"
#include "tests/maps/gradient/FixedMap.h"
#include "tests/support/TestShadeContext.h"

namespace {

using namespace gradientmap;

GradientSettings OfType(int type) {
  GradientSettings s;
  s.type = type;
  return s;
}

TEST(TypeScalar, LightingIsTheMeanDiffuseLight) {
  TestShadeContext sc;
  sc.SetDiffuseIllum(Color(0.3f, 0.6f, 0.9f));
  EXPECT_NEAR(typeScalar(sc, OfType(kTypeLighting)), 0.6f, 1e-6f);
}

TEST(TypeScalar, MapIsTheMapsMonoValueOrZero) {
  TestShadeContext sc;
  FixedMap map(AColor(0.2f, 0.4f, 0.9f, 1.0f));
  GradientSettings s = OfType(kTypeMap);
  // With no map set the result is 0. With the map it is the mean of the channels: (0.2 + 0.4 +
  // 0.9) / 3 = 0.5.
  EXPECT_EQ(typeScalar(sc, s), 0.0f);
  s.mapTex = &map;
  EXPECT_NEAR(typeScalar(sc, s), 0.5f, 1e-6f);
}

TEST(TypeScalar, NormalAppliesTheFunctionToTheFacing) {
  TestShadeContext sc;
  sc.SetNormals(Point3(0.0f, 0.0f, 1.0f));
  sc.SetViewVector(Point3(0.0f, 0.6f, -0.8f));  // N.V = -0.8
  GradientSettings s = OfType(kTypeNormal);
  s.normalFunction = kTowardsAway;
  // The expected 0.9 is (1 - N.V) / 2 with N.V = -0.8.
  EXPECT_NEAR(typeScalar(sc, s), 0.9f, 1e-6f);
  s.type = kTypeDistance;
  sc.SetP(Point3(0.0f, 0.0f, -6.5f));
  EXPECT_EQ(typeScalar(sc, s), 6.5f);
}

TEST(TypeScalar, UVWAndUnknownTypesGiveZero) {
  TestShadeContext sc;
  sc.SetDiffuseIllum(Color(1.0f, 1.0f, 1.0f));
  EXPECT_EQ(typeScalar(sc, OfType(kTypeUVW)), 0.0f);
  EXPECT_EQ(typeScalar(sc, OfType(9)), 0.0f);
  EXPECT_EQ(typeScalar(sc, OfType(-1)), 0.0f);
}

// Particle 1 is born at 10 and lives 100 ticks; particle 0 died at 5.
class Particles : public ::testing::Test {
 protected:
  Particles()
      : system({Particle{.birth = 0, .life = 5, .velocity = {1, 1, 1}, .size = 9.0f},
                Particle{.birth = 10, .life = 100, .velocity = {3, 0, -4}, .size = 2.5f}},
               2) {
    sc.SetEvalObject(&system);
    // At time 35 particle 1 is 25 ticks old, so its age is 25 / 100 = 0.25 of its life. Its speed
    // is the length of (3, 0, -4), which is 5.
    sc.SetTime(35);
    sc.mtlNum = 1;
  }
  SimpleParticleSystem system;
  TestShadeContext sc;
};

TEST_F(Particles, AgeSpeedAndSizeOfTheParticleOfTheMaterialNumber) {
  EXPECT_EQ(particlePosition(sc, kTypeParticleAge), 0.25f);
  EXPECT_EQ(particlePosition(sc, kTypeParticleSpeed), 5.0f);
  EXPECT_EQ(particlePosition(sc, kTypeParticleSize), 2.5f);
  EXPECT_EQ(typeScalar(sc, OfType(kTypeParticleSpeed)), 5.0f);
}

TEST_F(Particles, AParticleThatIsGoneHasAgeZero) {
  sc.mtlNum = 0;
  EXPECT_EQ(particlePosition(sc, kTypeParticleAge), 0.0f);
  sc.mtlNum = 5;  // no such particle
  EXPECT_EQ(particlePosition(sc, kTypeParticleAge), 0.0f);
}

TEST(ParticleTypes, OnAnObjectThatIsNoParticleSystemGiveZero) {
  class Box : public Object {
   public:
    Class_ID ClassID() override { return Class_ID(0x6a7d1, 0x3); }
  } box;
  TestShadeContext sc;
  sc.mtlNum = 1;
  for (int type : {kTypeParticleAge, kTypeParticleSpeed, kTypeParticleSize}) {
    EXPECT_EQ(typeScalar(sc, OfType(type)), 0.0f);
    sc.SetEvalObject(&box);
    EXPECT_EQ(typeScalar(sc, OfType(type)), 0.0f);
    // Clears the object again, so that the next type is first tried without one and then with the
    // box.
    sc.SetEvalObject(nullptr);
  }
}

}  // namespace
