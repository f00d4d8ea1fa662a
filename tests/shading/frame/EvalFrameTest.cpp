/*
 * These tests cover the steps that surround the map's own shading: the check that maps are on, the
 * lookup in the context's cache, the mapping of the point, the output filter and the storing of
 * the result. A recording context shows which calls are made when shading is skipped, and the
 * fixture's context serves where real results are needed. The order matters, as the cache holds
 * the colour after filtering.
 */
#include <gtest/gtest.h>

#include "tests/shading/frame/ConstantMap.h"
#include "tests/shading/frame/FrameFixture.h"
#include "tests/support/RecordingShadeContext.h"

namespace {

using namespace frametest;

class EvalFrameTest : public FrameFixture {};

TEST_F(EvalFrameTest, MapsOffTouchNeitherMappingNorCache) {
  Update();
  RecordingShadeContext rec;
  rec.doMaps = false;
  EXPECT_EQ(map->EvalColor(rec), AColor(0.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(map->EvalMono(rec), 0.0f);
  EXPECT_EQ(map->EvalNormalPerturb(rec), Point3(0.0f, 0.0f, 0.0f));
  EXPECT_TRUE(rec.calls.empty());
}

TEST_F(EvalFrameTest, CachedResultIsReturnedWithoutShading) {
  Update();
  RecordingShadeContext rec;
  rec.doMaps = true;
  EXPECT_EQ(map->EvalColor(rec), RecordingShadeContext::kCachedColor);
  // The lookup is the only call made on the context, so a cache hit ends the evaluation before the
  // point is mapped.
  ASSERT_EQ(rec.calls.size(), 1u);
  EXPECT_EQ(rec.calls[0].op, ShadeOp::GetCacheColor);
  EXPECT_EQ(rec.calls[0].map, map);
}

TEST_F(EvalFrameTest, ResultIsStoredInTheContextCache) {
  auto* sub = new ConstantMap(AColor(1.0f, 1.0f, 1.0f, 1.0f));
  map->SetSubTexmap(kSlotMap2, sub);
  Update();
  const AColor first = map->EvalColor(At(0.25f));
  // The value 0.25 mixes three quarters black with one quarter of the white sub-map.
  EXPECT_EQ(first, AColor(0.25f, 0.25f, 0.25f, 1.0f));
  AColor cached;
  ASSERT_TRUE(sc.GetCache(map, cached));
  EXPECT_EQ(cached, first);
  // Asked again at the same point, the cache answers and nothing is shaded.
  const int evaluations = sub->evaluations;
  EXPECT_EQ(map->EvalColor(sc), first);
  EXPECT_EQ(sub->evaluations, evaluations);
}

TEST_F(EvalFrameTest, OutputFilterIsApplied) {
  IParamBlock2* output = map->Output()->Block();
  output->SetValue(kOutputRGBLevel, 0, 0.5f);
  output->SetValue(kOutputRGBOffset, 0, 0.1f);
  output->SetValue(kOutputBumpAmount, 0, 2.0f);
  Update();
  // 0.25 * 0.5 + 0.1; alpha is no channel of the level and offset.
  const AColor c = map->EvalColor(At(0.25f));
  EXPECT_FLOAT_EQ(c.r, 0.225f);
  EXPECT_FLOAT_EQ(c.g, 0.225f);
  EXPECT_FLOAT_EQ(c.b, 0.225f);
  EXPECT_FLOAT_EQ(c.a, 1.0f);
  AColor cached;
  ASSERT_TRUE(sc.GetCache(map, cached));
  EXPECT_EQ(cached, c);
  // The bump is the value 0.25 times the bump amount 2. The colour level and offset have no part
  // in it.
  EXPECT_EQ(map->EvalNormalPerturb(At(0.25f)), Point3(0.5f, 0.0f, 0.0f));
}

TEST_F(EvalFrameTest, GBufferIdIsHandedOnlyWhenSet) {
  struct Case {
    int id;
    int expected;
  };
  // The -7 marks an untouched field: id 0 must leave it standing, and id 12 must replace it.
  for (const Case& c : {Case{0, -7}, Case{12, 12}}) {
    map->SetGBufID(c.id);
    Update();
    // Without this the second case could be answered from the cache instead of being shaded.
    sc.ResetCache();
    sc.out.gbufId = -7;
    map->EvalColor(At(0.5f));
    EXPECT_EQ(sc.out.gbufId, c.expected) << "colour, id " << c.id;
    sc.out.gbufId = -7;
    map->EvalNormalPerturb(At(0.5f));
    EXPECT_EQ(sc.out.gbufId, c.expected) << "bump, id " << c.id;
  }
}

// A "None" tile mode that rejects the point gives the neutral result, neither filtered nor
// cached.
TEST_F(EvalFrameTest, FailedMappingGivesNeutralResult) {
  CoordBlock()->SetValue(xyz_tile_x, 0, 4);
  // The offset exposes a filter that runs by mistake, since a filtered black would come out as
  // 0.5.
  map->Output()->Block()->SetValue(kOutputRGBOffset, 0, 0.5f);
  Update();
  EXPECT_EQ(map->EvalColor(At(1.5f)), AColor(0.0f, 0.0f, 0.0f, 0.0f));
  AColor cached;
  EXPECT_FALSE(sc.GetCache(map, cached));
  EXPECT_EQ(map->EvalNormalPerturb(At(1.5f)), Point3(0.0f, 0.0f, 0.0f));
}

TEST_F(EvalFrameTest, MonoIsTheMeanOfTheColour) {
  MainBlock()->SetValue(p_color2, 0, Color(0.3f, 0.6f, 0.9f));
  Update();
  // At u = 1 colour 2 shows alone, so the mean is about 0.6.
  EXPECT_FLOAT_EQ(map->EvalMono(At(1.0f)), (0.3f + 0.6f + 0.9f) * 0.33333334f);
}

}  // namespace
