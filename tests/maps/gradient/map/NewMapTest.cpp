/*
 * Pins down the values a newly made gradient map starts with and how its settings shape the
 * result. Parameters are written to the main or the curve block, Update() carries them into
 * Settings() and Keys(), and the Eval methods are then checked against them. A changed parameter
 * needs an update and also a new shading point before it shows in the colour, because colours are
 * cached per point.
 */
#include <gtest/gtest.h>

#include "maps/gradient/GradientParams.h"
#include "sdk/Node.h"
#include "shading/CurveBlock.h"
#include "tests/maps/gradient/map/GradientMapFixture.h"

namespace {

using namespace gradienttest;

TEST_F(GradientMapTest, NewMapHoldsTwoKeysAndTheResetValues) {
  Update();
  const GradientKeys& keys = map->Keys();
  EXPECT_EQ(keys.numbers, (std::vector<int>{0, 1}));
  EXPECT_EQ(keys.colors, (std::vector<AColor>{Grey(0.0f), Grey(1.0f)}));
  EXPECT_EQ(StoredPositions(), (std::vector<float>{0.0f, 1.0f}));
  EXPECT_EQ(keyCount(*Main()), 2);
  const GradientSettings& s = map->Settings();
  EXPECT_EQ(s.type, kTypeUVW);
  EXPECT_EQ(s.uvwType, 0);
  EXPECT_EQ(s.rangeLoop, 0);
  EXPECT_EQ(s.rangeMin, 0.0f);
  EXPECT_EQ(s.rangeMax, 1.0f);
  EXPECT_EQ(s.disStr, 0.05f);
  EXPECT_FALSE(s.disOn);
  EXPECT_EQ(s.seed, 12345);
  EXPECT_TRUE(s.randByMat && s.randByObj && s.randByPar && s.randByTile);
  EXPECT_EQ(s.curve, nullptr);
  EXPECT_FALSE(s.reverse);
  EXPECT_EQ(s.ior, 1.6f);
  EXPECT_EQ(keys.interpolation, kLinear);
  EXPECT_TRUE(s.previewMode);
  EXPECT_FALSE(Curve()->GetInt(curve_enable, 0));
  EXPECT_TRUE(static_cast<const ZelkanGradient&>(*map).Mapping().uvBasis);
  // The block's own default of "disStr" is 0; a reset map starts at 0.05.
  EXPECT_EQ(Main()->GetFloat(p_disStr, 0), 0.05f);
}

TEST_F(GradientMapTest, LinearGradientGivesUAndReverseItsComplement) {
  Update();
  ExpectColorNear(map->EvalColor(At(0.3f)), Grey(0.3f));
  EXPECT_NEAR(map->EvalMono(At(0.3f)), 0.3f, 1e-6f);
  Main()->SetValue(p_reverse, 0, true);
  Update();
  // Reversed, 0.3 is read as 1 - 0.3 = 0.7.
  ExpectColorNear(map->EvalColor(At(0.3f)), Grey(0.7f));
}

// The update raises the working maximum to the minimum, 2, and leaves the stored 1 in the block as
// the user set it.
TEST_F(GradientMapTest, RangeMinimumAboveMaximumEvaluatesAsAnEmptyRange) {
  Main()->SetValue(p_rangeMin, 0, 2.0f);
  Main()->SetValue(p_rangeMax, 0, 1.0f);
  Update();
  EXPECT_EQ(map->Settings().rangeMin, 2.0f);
  EXPECT_EQ(map->Settings().rangeMax, 2.0f);
  EXPECT_EQ(Main()->GetFloat(p_rangeMax, 0), 1.0f);
  // Everything below 2 divides to minus infinity: the first key.
  EXPECT_EQ(map->EvalColor(At(0.9f)), Grey(0.0f));
}

// The curve control reaches the settings because curve_enable is switched on; a new map has it off
// and a null curve there. Interpolation 3 arrives as kSolidLeft.
TEST_F(GradientMapTest, UpdateReadsEverySettingIntoTheEvaluation) {
  auto* node = new SceneNode(9, "target");
  ReferenceHolder keep(node);
  Main()->SetValue(p_type, 0, 2);
  Main()->SetValue(p_gradientUVW, 0, 7);
  Main()->SetValue(p_normalType, 0, 11);
  Main()->SetValue(p_normalFunction, 0, 1);
  Main()->SetValue(p_ior, 0, 2.5f);
  Main()->SetValue(p_rangeLoop, 0, 2);
  Main()->SetValue(p_seed, 0, 77);
  Main()->SetValue(p_randByObj, 0, false);
  Main()->SetValue(p_disOn, 0, true);
  Main()->SetValue(p_disStr, 0, 0.5f);
  Main()->SetValue(p_node, 0, static_cast<INode*>(node));
  Main()->SetValue(p_interpolation, 0, 3);
  Curve()->SetValue(curve_enable, 0, true);
  Update();
  const GradientSettings& s = map->Settings();
  EXPECT_EQ(s.type, 2);
  EXPECT_EQ(s.uvwType, 7);
  EXPECT_EQ(s.normalType, 11);
  EXPECT_EQ(s.normalFunction, 1);
  EXPECT_EQ(s.ior, 2.5f);
  EXPECT_EQ(s.rangeLoop, 2);
  EXPECT_EQ(s.seed, 77);
  EXPECT_FALSE(s.randByObj);
  EXPECT_TRUE(s.disOn);
  EXPECT_EQ(s.disStr, 0.5f);
  EXPECT_EQ(s.node, node);
  EXPECT_EQ(map->Keys().interpolation, kSolidLeft);
  EXPECT_EQ(s.curve, map->CurveControl());
}

TEST_F(GradientMapTest, BumpIsZeroForOtherTypesAndForAConstantGradient) {
  Update();
  // Sets the mapping derivatives of channel 1 ahead of the first evaluation, which expects a
  // nonzero bump.
  sc.SetDPdUVW(1, Point3(1, 0, 0), Point3(0, 1, 0), Point3(0, 0, 1));
  EXPECT_NE(map->EvalNormalPerturb(At(0.3f)), Point3(0.0f, 0.0f, 0.0f));
  Main()->SetValue(p_colors, 0, AColor(0.4f, 0.4f, 0.4f, 1.0f), 1);
  Main()->SetValue(p_colors, 0, AColor(0.4f, 0.4f, 0.4f, 1.0f), 0);
  Update();
  EXPECT_EQ(map->EvalNormalPerturb(At(0.3f)), Point3(0.0f, 0.0f, 0.0f));
  // The gradient varies again, so the zero that follows is owed to type 1 and not to equal
  // colours.
  Main()->SetValue(p_colors, 0, AColor(1.0f, 1.0f, 1.0f, 1.0f), 1);
  Main()->SetValue(p_type, 0, 1);
  Update();
  EXPECT_EQ(map->EvalNormalPerturb(At(0.3f)), Point3(0.0f, 0.0f, 0.0f));
}

// If an update emptied the cache, the reversed gradient would show at once. At() starts a new
// point even for the same 0.3, so the last call evaluates afresh and gives 0.7.
TEST_F(GradientMapTest, ResultsAreCachedPerShadingPoint) {
  Update();
  const AColor first = map->EvalColor(At(0.3f));
  Main()->SetValue(p_reverse, 0, true);
  Update();
  EXPECT_EQ(map->EvalColor(sc), first);  // same point: the cached colour
  ExpectColorNear(map->EvalColor(At(0.3f)), Grey(0.7f));
}

TEST_F(GradientMapTest, RendersOutsideTheEditorEndPreviewUntilTheyEnd) {
  Main()->SetValue(p_type, 0, static_cast<int>(kTypeRandom));
  // With object, particle and tile switched off, the material number is the one of the four random
  // sources left on.
  Main()->SetValue(p_randByObj, 0, false);
  Main()->SetValue(p_randByPar, 0, false);
  Main()->SetValue(p_randByTile, 0, false);
  Update();
  sc.mtlNum = 2;
  // Preview: key 2; rendering: key 3 (values worked out from the generator by hand).
  ExpectColorNear(map->EvalColor(At(0.5f)), Grey(0.006012146361172199f));
  // A second argument of 1 leaves preview mode on, while 0 ends it.
  GetCOREInterface()->BroadcastRenderBegin(0, 1);
  EXPECT_TRUE(map->Settings().previewMode);
  GetCOREInterface()->BroadcastRenderBegin(0, 0);
  EXPECT_FALSE(map->Settings().previewMode);
  // This is a new shading point, so the colour cached during preview cannot be returned.
  ExpectColorNear(map->EvalColor(At(0.6f)), Grey(0.7316812872886658f));
  GetCOREInterface()->BroadcastRenderEnd(0);
  EXPECT_TRUE(map->Settings().previewMode);
}

}  // namespace
