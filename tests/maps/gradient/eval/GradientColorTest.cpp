/*
 * Runs the whole colour evaluation, from the shading point to the looked-up key colour, for the
 * gradient types and the steps in between. The default keys run from black at 0 to white at 1, so
 * the grey level of a result is the position that reached the key lookup. That lets a test check
 * reverse, range, loop or distortion through the colour alone. Where no colour can be given, the
 * bump has to fail as well.
 */
#include <gtest/gtest.h>

#include "maps/gradient/KeyLookup.h"
#include "maps/gradient/pattern/GradientRange.h"
#include "maps/gradient/pattern/GradientShapes.h"
#include "shading/XYZTile.h"
#include "tests/maps/gradient/FixedMap.h"
#include "tests/maps/gradient/eval/EvalFixture.h"

namespace {

using namespace gradientmap;
using namespace gradienttest;

TEST_F(GradientEvalTest, LinearShapeGivesUAndReverseItsComplement) {
  SetUVW(0.3f, 0.8f);
  ExpectColorNear(Color(), Grey(0.3f));
  settings.reverse = true;
  ExpectColorNear(Color(), Grey(0.7f));
}

// The position is 1 - 2 * distance from the centre: (0.75, 0.5) lies 0.25 away and gives 0.5.
TEST_F(GradientEvalTest, RadialIsWhiteAtTheCentreAndBlackFromHalfWayOut) {
  settings.uvwType = kShapeRadial;
  SetUVW(0.5f, 0.5f);
  EXPECT_EQ(Color(), Grey(1.0f));
  SetUVW(1.0f, 1.0f);  // position 1 - sqrt(2): first key under Stretch
  EXPECT_EQ(Color(), Grey(0.0f));
  SetUVW(0.75f, 0.5f);
  ExpectColorNear(Color(), Grey(0.5f));
}

// (0.625 - 0.25) / 0.25 = 1.5, which both loops bring to 0.5; 0.75 becomes 2, which both bring to
// 0. Looping before the division would leave 0.625 and 0.75 unchanged.
TEST_F(GradientEvalTest, RangeAndLoopApplyBeforeTheKeys) {
  settings.rangeMin = 0.25f;
  settings.rangeMax = 0.5f;
  for (int loop : {kLoopTile, kLoopMirror}) {
    settings.rangeLoop = loop;
    SetUVW(0.625f);
    ExpectColorNear(Color(), Grey(0.5f));
    SetUVW(0.75f);
    ExpectColorNear(Color(), Grey(0.0f));
  }
  settings.rangeLoop = kLoopStretch;
  // U is still 0.75 from the loop above, so the position is 2 and takes the last key.
  EXPECT_EQ(Color(), Grey(1.0f));
}

TEST_F(GradientEvalTest, NoneGivesNoColourOutsideTheRange) {
  settings.rangeLoop = kLoopNone;
  SetUVW(0.4f);
  ExpectColorNear(Color(), Grey(0.4f));
  SetUVW(1.5f);
  AColor c;
  EXPECT_FALSE(Color(c));
  Point3 n;
  EXPECT_FALSE(Perturb(n));
}

TEST_F(GradientEvalTest, AFailedMappingGivesNoColour) {
  block->SetValue(xyz_map, 0, static_cast<int>(kMapChannel2D));  // folds its channel
  block->SetValue(xyz_tile_x, 0, static_cast<int>(kTileNone));   // and rejects outside 0..1
  // The mapping takes its values from the block in Update, so the new block values need this call
  // before they count.
  UpdateMapping();
  SetUVW(1.5f);
  AColor c;
  EXPECT_FALSE(Color(c));
  Point3 n;
  EXPECT_FALSE(Perturb(n));
  SetUVW(0.5f);
  ExpectColorNear(Color(), Grey(0.5f));
}

TEST_F(GradientEvalTest, DistortionMovesThePositionByTheMapsMonoValue) {
  FixedMap distortion(AColor(0.25f, 0.25f, 0.25f, 1.0f));
  settings.disStr = 0.2f;
  settings.disTex = &distortion;
  SetUVW(0.3f);
  ExpectColorNear(Color(), Grey(0.3f));  // off
  settings.disOn = true;
  ExpectColorNear(Color(), Grey(0.4f));  // 0.3 + (1 - 2 * 0.25) * 0.2
  // Switched on but without a map, the position stays unshifted.
  settings.disTex = nullptr;
  ExpectColorNear(Color(), Grey(0.3f));
}

// At 0.25 the lookup mixes three quarters of the black key with one quarter of the map's red.
TEST_F(GradientEvalTest, KeyMapsColourTheirKeys) {
  FixedMap red(AColor(1.0f, 0.0f, 0.0f, 1.0f));
  setKeyMap(keys, 1, &red);
  SetUVW(0.25f);
  ExpectColorNear(Color(), AColor(0.25f, 0.0f, 0.0f, 1.0f));
}

// The position is (1 - N.V) / 2.
TEST_F(GradientEvalTest, NormalTowardsAwayFollowsTheViewAngle) {
  settings.type = kTypeNormal;
  settings.normalFunction = kTowardsAway;
  sc.SetNormals(Point3(0.0f, 0.0f, 1.0f));
  sc.SetViewVector(Point3(0.0f, 0.0f, -1.0f));  // N.V = -1
  EXPECT_EQ(Color(), Grey(1.0f));
  sc.SetViewVector(Point3(1.0f, 0.0f, 0.0f));  // N.V = 0
  EXPECT_EQ(Color(), Grey(0.5f));
  sc.SetViewVector(Point3(0.0f, 0.0f, 1.0f));  // N.V = 1
  EXPECT_EQ(Color(), Grey(0.0f));
}

TEST_F(GradientEvalTest, FresnelAtIndexOneIsWhiteAboveGrazing) {
  settings.type = kTypeNormal;
  settings.normalFunction = kFresnel;
  settings.ior = 1.0f;
  sc.SetNormals(Point3(0.0f, 0.0f, 1.0f));
  sc.SetViewVector(Point3(0.0f, 0.6f, -0.8f));
  ExpectColorNear(Color(), Grey(1.0f));
  settings.ior = 1.6f;
  sc.SetViewVector(Point3(0.0f, 0.0f, -1.0f));
  ExpectColorNear(Color(), Grey(0.9467455621f));
}

// The key is 1 + material number 2 = 3, and the value is that key's first random draw. With the
// other switches off, moving the point and its UVW must not change it.
TEST_F(GradientEvalTest, RandomByMaterialIsSharedByAllPointsOfOneMaterial) {
  settings.type = kTypeRandom;
  settings.previewMode = false;
  settings.randByObj = settings.randByPar = settings.randByTile = false;
  sc.mtlNum = 2;
  SetUVW(0.1f);
  ExpectColorNear(Color(), Grey(0.7316812872886658f));
  SetUVW(0.9f, 0.2f);
  sc.SetP(Point3(4.0f, -2.0f, -9.0f));
  ExpectColorNear(Color(), Grey(0.7316812872886658f));
}

TEST_F(GradientEvalTest, ParticleAgeOnAnObjectThatIsNoParticleSystemIsTheFirstKey) {
  settings.type = kTypeParticleAge;
  setKey(keys, 0, 0.0f, AColor(0.1f, 0.2f, 0.3f, 0.4f), nullptr);
  EXPECT_EQ(Color(), AColor(0.1f, 0.2f, 0.3f, 0.4f));
}

// The division by a zero width gives +infinity above the range, which takes the last key, and
// -infinity below it, which takes the first.
TEST_F(GradientEvalTest, AnEmptyRangeStretchesToTheEndKeys) {
  settings.rangeMin = settings.rangeMax = 0.5f;
  SetUVW(0.6f);
  EXPECT_EQ(Color(), Grey(1.0f));
  SetUVW(0.4f);
  EXPECT_EQ(Color(), Grey(0.0f));
  SetUVW(0.5f);  // not a number: the first key
  EXPECT_EQ(Color(), Grey(0.0f));
}

}  // namespace
