#include <gtest/gtest.h>

#include "sdk/Matrix3.h"
#include "sdk/TextureOutput.h"
#include "tests/maps/wood/WoodFixture.h"
#include "tests/support/FixedSubMap.h"

namespace {

using namespace woodtest;

float Mean(const AColor& c) { return (c.r + c.g + c.b) * 0.33333334f; }

// What a colour slot gives the bump: its map's mono value and bump, or the colour's mean.
struct SlotBump {
  float mono;
  Point3 bump;
};

// The bump of the default mapping (its basis is the identity): finite differences of the
// ring value and of the grain 0.001 apart, scaled by the float reciprocal of 0.001, negated,
// then mixed by the slots' mono values as the colours are mixed.
Point3 ExpectedBump(const Point3& P, const WoodParams& w, float size, bool grainOn,
                    const SlotBump& s1, const SlotBump& s2, const SlotBump& s3) {
  const Point3 centre = P * (1.0f / size);
  auto ringsAndGrain = [&](const Point3& at, float& grain) {
    Point3 p = at, q;
    const float rings = woodPattern(p, q, w);
    grain = grainOn ? woodGrain(q, kNewGrainAmount, kNewGrainFrequency) : 0.0f;
    return rings;
  };
  float g = 0.0f;
  const float r = ringsAndGrain(centre, g);
  const Point3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Point3 dr, dg;
  for (int k = 0; k < 3; ++k) {
    float gk = 0.0f;
    dr[k] = (ringsAndGrain(centre + axes[k] * 0.001f, gk) - r) * 999.99994f;
    dg[k] = (gk - g) * 999.99994f;
  }
  Point3 n = -dr * (s2.mono - s1.mono) + s2.bump * r + s1.bump * (1.0f - r);
  if (grainOn) {
    const float under = s1.mono * (1.0f - r) + s2.mono * r;
    n = -dg * (s3.mono - under) + s3.bump * g + n * (1.0f - g);
  }
  return n;
}

const SlotBump kSlot1{Mean(kColor1), {}};
const SlotBump kSlot2{Mean(kColor2), {}};
const SlotBump kSlot3{Mean(kColor3), {}};

void ExpectPointNear(const Point3& actual, const Point3& expected) {
  const float tolerance = 1e-4f * (1.0f + expected.Length());
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class WoodBumpTest : public WoodFixture {
 protected:
  void SetBumpAmount(float amount) {
    auto* block = dynamic_cast<IParamBlock2*>(map->Output()->GetReference(0));
    ASSERT_NE(block, nullptr);
    block->SetValue(kOutputBumpAmount, 0, amount);
  }
  // Bumps of the map at the sample points against the expected ones; answers how many are
  // steep (not zero).
  int ExpectBumps(bool grainOn, const SlotBump& s1, const SlotBump& s2, const SlotBump& s3,
                  float amount = 1.0f) {
    int steep = 0;
    for (const Point3& P : SamplePoints(120)) {
      const Point3 expected = ExpectedBump(P, NewMapParams(), kNewSize, grainOn, s1, s2, s3);
      ExpectPointNear(map->EvalNormalPerturb(At(P)), expected * amount);
      if (expected.LengthSquared() > 0.0f) ++steep;
    }
    return steep;
  }
};

TEST_F(WoodBumpTest, NewMapBumpsByTheRingsAndTheGrain) {
  SetBumpAmount(2.0f);
  Update();
  EXPECT_GT(ExpectBumps(true, kSlot1, kSlot2, kSlot3, 2.0f), 0);
}

TEST_F(WoodBumpTest, GrainOffLeavesTheRingsAlone) {
  Main()->SetValue(p_grainStr, 0, 0.001f);
  Update();
  EXPECT_GT(ExpectBumps(false, kSlot1, kSlot2, kSlot3), 0);
}

// The lock and the slots' switches play no part in the bump.
TEST_F(WoodBumpTest, GrainLockAndSlotSwitchesAreNotConsulted) {
  Update();
  std::vector<Point3> before;
  for (const Point3& P : SamplePoints(60)) before.push_back(map->EvalNormalPerturb(At(P)));
  Main()->SetValue(p_grainLock, 0, true);
  Main()->SetValue(p_map3Enabled, 0, false);
  Update();
  size_t i = 0;
  for (const Point3& P : SamplePoints(60)) EXPECT_EQ(map->EvalNormalPerturb(At(P)), before[i++]);
}

// Map 1 assigned but switched off: the colour ignores it, the bump takes its mono value and
// its bump.
TEST_F(WoodBumpTest, ColourMapSwitchedOffStillShapesTheBump) {
  const Point3 subBump(0.3f, -0.2f, 0.1f);
  map->SetSubTexmap(kSlotMap1, new FixedSubMap(0.9f, AColor(0.0f, 0.0f, 1.0f, 1.0f), subBump));
  Main()->SetValue(p_map1Enabled, 0, false);
  Update();
  EXPECT_GT(ExpectBumps(true, {0.9f, subBump}, kSlot2, kSlot3), 0);
  for (const Point3& P : SamplePoints(20))
    ExpectColorNear(map->EvalColor(At(P)), NewMapColor(P).color);
}

TEST_F(WoodBumpTest, GrainColourMapAddsItsBumpByTheGrain) {
  const Point3 subBump(-0.5f, 0.25f, 1.0f);
  map->SetSubTexmap(kSlotMap3, new FixedSubMap(0.1f, AColor(), subBump));
  Update();
  EXPECT_GT(ExpectBumps(true, kSlot1, kSlot2, {0.1f, subBump}), 0);
}

// The differences are taken in object space and brought into the renderer's space without
// the object's scale.
TEST_F(WoodBumpTest, DifferencesAreTurnedFromObjectSpaceWithoutScale) {
  Matrix3 objectToWorld;
  objectToWorld.RotateZ(0.7f);
  objectToWorld.Scale(Point3(2.0f, 2.0f, 2.0f));
  sc.SetObjectToWorld(objectToWorld);
  Main()->SetValue(p_grainStr, 0, 0.0f);
  Update();
  int steep = 0;
  for (const Point3& P : SamplePoints(60)) {
    sc.SetP(P);
    const Point3 object = sc.PointTo(P, REF_OBJECT);
    const Point3 inObject =
        ExpectedBump(object, NewMapParams(), kNewSize, false, kSlot1, kSlot2, kSlot3);
    // ExpectedBump negates the object-space differences; turning is linear.
    const Point3 expected = sc.VectorFromNoScale(inObject, REF_OBJECT);
    ExpectPointNear(map->EvalNormalPerturb(sc), expected);
    if (inObject.LengthSquared() > 0.0f) ++steep;
  }
  EXPECT_GT(steep, 0);
}

}  // namespace
