#include <gtest/gtest.h>

#include "sdk/Matrix3.h"
#include "sdk/TextureOutput.h"
#include "tests/maps/noise/NoiseFixture.h"
#include "tests/support/FixedSubMap.h"

namespace {

using namespace noisetest;

constexpr float kSize = 25.0f;

// The finite differences of the bounded noise along the three axes of the default mapping
// (its basis is the identity), 0.001 apart and scaled by the float reciprocal of 0.001.
Point3 Differences(const Point3& p, float& e) {
  const NoiseSettings s = NewMapSettings();
  e = NoiseLib::boundedNoise(p, s);
  const Point3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Point3 d;
  for (int i = 0; i < 3; ++i) {
    d[i] = (NoiseLib::boundedNoise(p + axes[i] * 0.001f, s) - e) * 999.99994f;
  }
  return d;
}

class NoiseBumpTest : public NoiseFixture {
 protected:
  void SetBumpAmount(float amount) {
    auto* block = dynamic_cast<IParamBlock2*>(map->Output()->GetReference(0));
    ASSERT_NE(block, nullptr);
    block->SetValue(kOutputBumpAmount, 0, amount);
  }
};

// Black to white: the negated differences, through the output's bump amount.
TEST_F(NoiseBumpTest, BlackToWhiteIsTheNegatedNoiseGradient) {
  SetBumpAmount(2.0f);
  Update();
  int steep = 0;
  for (const Point3& P : SamplePoints()) {
    float e = 0.0f;
    const Point3 d = Differences(P * (1.0f / kSize), e);
    const Point3 expected = -d * 2.0f;
    const Point3 n = map->EvalNormalPerturb(At(P));
    EXPECT_EQ(n, expected) << P.x << " " << P.y << " " << P.z;
    if (d.x != 0.0f || d.y != 0.0f || d.z != 0.0f) ++steep;
  }
  EXPECT_GT(steep, 0);
}

// The differences are taken in object space and brought into the renderer's space without
// the object's scale.
TEST_F(NoiseBumpTest, DifferencesAreTurnedFromObjectSpaceWithoutScale) {
  Matrix3 objectToWorld;
  objectToWorld.RotateZ(0.7f);
  objectToWorld.Scale(Point3(2.0f, 2.0f, 2.0f));
  sc.SetObjectToWorld(objectToWorld);
  Update();
  for (const Point3& P : SamplePoints(10)) {
    At(P);
    float e = 0.0f;
    const Point3 d = Differences(sc.PointTo(P, REF_OBJECT) * (1.0f / kSize), e);
    const Point3 expected = -sc.VectorFromNoScale(d, REF_OBJECT);
    const Point3 n = map->EvalNormalPerturb(sc);
    EXPECT_FLOAT_EQ(n.x, expected.x);
    EXPECT_FLOAT_EQ(n.y, expected.y);
    EXPECT_FLOAT_EQ(n.z, expected.z);
    const Point3 scaled = -sc.VectorFrom(d, REF_OBJECT);
    if (d.x != 0.0f) {
      EXPECT_NE(n.x, scaled.x);
    }
  }
}

TEST_F(NoiseBumpTest, EqualColoursGiveTheFilteredZeroVector) {
  Main()->SetValue(p_color1, 0, Color(0.3f, 0.6f, 0.9f));
  Main()->SetValue(p_color2, 0, Color(0.3f, 0.6f, 0.9f));
  SetBumpAmount(3.0f);
  Update();
  const Point3 zero = map->Output()->Filter(Point3(0.0f, 0.0f, 0.0f));
  for (const Point3& P : SamplePoints(10)) EXPECT_EQ(map->EvalNormalPerturb(At(P)), zero);
}

// A colour-1 map that is switched off still shapes the bump with its value and its own bump.
TEST_F(NoiseBumpTest, ColourMapSwitchedOffStillShapesTheBump) {
  const Point3 subBump(0.1f, -0.2f, 0.3f);
  map->SetSubTexmap(kSlotMap1, new FixedSubMap(0.25f, AColor(0.9f, 0.1f, 0.1f, 1.0f), subBump));
  Main()->SetValue(p_map1Enabled, 0, false);
  Update();
  for (const Point3& P : SamplePoints(10)) {
    float e = 0.0f;
    const Point3 n = -Differences(P * (1.0f / kSize), e);
    // m1 0.25 and b1 from the map; colour 2 white: m2 1, no bump.
    const Point3 expected = n * (1.0f - 0.25f) + subBump * (1.0f - e);
    const Point3 got = map->EvalNormalPerturb(At(P));
    EXPECT_NEAR(got.x, expected.x, 1e-5f);
    EXPECT_NEAR(got.y, expected.y, 1e-5f);
    EXPECT_NEAR(got.z, expected.z, 1e-5f);
    // The colour ignores the switched-off map.
    const float g = NoiseLib::boundedNoise(P * (1.0f / kSize), NewMapSettings());
    EXPECT_FLOAT_EQ(map->EvalColor(At(P)).r, g);
  }
}

TEST_F(NoiseBumpTest, ColourTwoMapAddsItsBumpByTheValue) {
  const Point3 subBump(0.5f, 0.25f, -0.125f);
  map->SetSubTexmap(kSlotMap2, new FixedSubMap(0.75f, AColor(1, 1, 1, 1), subBump));
  Update();
  for (const Point3& P : SamplePoints(10)) {
    float e = 0.0f;
    const Point3 n = -Differences(P * (1.0f / kSize), e);
    // Colour 1 black: m1 0, no bump.
    const Point3 expected = n * 0.75f + subBump * e;
    const Point3 got = map->EvalNormalPerturb(At(P));
    EXPECT_NEAR(got.x, expected.x, 1e-5f);
    EXPECT_NEAR(got.y, expected.y, 1e-5f);
    EXPECT_NEAR(got.z, expected.z, 1e-5f);
  }
}

}  // namespace
