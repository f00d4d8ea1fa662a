#include <gtest/gtest.h>

#include "sdk/Node.h"
#include "tests/maps/varion/VarionFixture.h"

namespace {

using namespace variontest;

// The draws after seeding with hashKey(key * seed) were worked out by hand from the generator
// (state = state * 214013 + 2531011, bits 16..30). With seed 12345:
//   key 0: 38, 7719, 21238, 2437        key 1: 21593, 4240, 5948, 12468
//   key 4: 17208, 15335, 27417, 31285   key 5: 2482, 621, 13930, 30039
//   key -4: 15637, 103, 15059, 6356     key 100: 14300, 31990, 8433, 27541
// With three entries the first draw picks entry r1 mod 3.
class VarionPickTest : public VarionFixture {
 protected:
  VarionPickTest() {
    OpenPictures();
    Update();
  }

  // The entry the bump names (each picture has its own axis).
  int PickedByBump(ShadeContext& context) {
    const Point3 n = map->EvalNormalPerturb(context);
    for (int i = 0; i < 3; ++i) {
      if (n == kPictures[i].bump) return i;
    }
    return -1;
  }

  int PickedByColor(ShadeContext& context) {
    const AColor c = map->EvalColor(context);
    for (int i = 0; i < 3; ++i) {
      if (Near(c, Opaque(kPictures[i]))) return i;
    }
    return -1;
  }

  // Both evaluations at a fresh point agree; answers the entry.
  int Picked(TestShadeContext& context) {
    context.ResetCache();
    const int byColor = PickedByColor(context);
    context.ResetCache();
    EXPECT_EQ(PickedByBump(context), byColor);
    return byColor;
  }

  void StartRender(uint32_t flags = 0) { GetCOREInterface()->BroadcastRenderBegin(0, flags); }
  void EndRender() { GetCOREInterface()->BroadcastRenderEnd(0); }
};

TEST_F(VarionPickTest, MaterialNumberPicksTheEntry) {
  ASSERT_EQ(map->NumSubTexmaps(), 3);
  const struct {
    int mtlNum;
    int entry;
  } cases[] = {{4, 0}, {5, 1}, {0, 2}, {1, 2}, {100, 2}};
  for (const auto& c : cases) {
    sc.mtlNum = c.mtlNum;
    EXPECT_EQ(Picked(sc), c.entry) << "material " << c.mtlNum;
  }
}

// Another seed, other picks: at seed 7 material 4 draws 22723 (entry 1, entry 0 at seed
// 12345), material 6 draws 3791 (entry 2) and material 3 draws 9243 (entry 0).
TEST_F(VarionPickTest, SeedEntersTheKey) {
  Block()->SetValue(p_seed, 0, 7);
  Update();
  const struct {
    int mtlNum;
    int entry;
  } cases[] = {{4, 1}, {6, 2}, {3, 0}};
  for (const auto& c : cases) {
    sc.mtlNum = c.mtlNum;
    EXPECT_EQ(Picked(sc), c.entry) << "material " << c.mtlNum;
  }
}

// By object, a render outside the material editor keys by the node's handle; the material
// editor (preview mode, before and after such a render) keys by the material number whatever
// "rnd_by" says.
TEST_F(VarionPickTest, ObjectKeyOnlyDuringARenderOutsideTheEditor) {
  Block()->SetValue(p_rnd_by, 0, kByObject);
  Update();
  auto* node4 = new SceneNode(4, "four");
  auto* node5 = new SceneNode(5, "five");
  ReferenceHolder hold4(node4), hold5(node5);
  sc.mtlNum = 0;  // entry 2 by material
  sc.SetNode(node4);
  EXPECT_EQ(Picked(sc), 2);
  StartRender(RENDER_FLAG_MTL_EDITOR);
  EXPECT_EQ(Picked(sc), 2);
  EndRender();
  StartRender();
  EXPECT_EQ(Picked(sc), 0);
  sc.SetNode(node5);
  EXPECT_EQ(Picked(sc), 1);
  sc.SetNode(nullptr);  // no node keys as handle 0
  EXPECT_EQ(Picked(sc), 2);
  EndRender();
  sc.SetNode(node4);
  EXPECT_EQ(Picked(sc), 2);
}

// By tile, the whole part (toward zero) of channel 99's w is the key.
TEST_F(VarionPickTest, TileNumberOnChannel99IsTheKey) {
  Block()->SetValue(p_rnd_by, 0, kByTile);
  Update();
  StartRender();
  const struct {
    float w;
    int entry;
  } cases[] = {{4.0f, 0}, {4.9f, 0}, {5.2f, 1}, {-4.7f, 1}, {0.6f, 2}, {-0.6f, 2}};
  sc.mtlNum = 4;
  for (const auto& c : cases) {
    sc.SetUVW(99, Point3(0.3f, 0.7f, c.w));
    EXPECT_EQ(Picked(sc), c.entry) << "tile " << c.w;
  }
  EndRender();
}

// Same material number, different points and objects: the same entry and the same shifts.
TEST_F(VarionPickTest, SameMaterialSameEntryAndShifts) {
  Set({{p_rnd_gamma, 0.5f}, {p_rnd_hue, 90.0f}, {p_rnd_sat, 50.0f}});
  Update();
  auto* node = new SceneNode(77, "other");
  ReferenceHolder hold(node);
  TestShadeContext other;
  other.mtlNum = 5;
  other.SetUVW(1, Point3(0.9f, 0.1f, 0.0f));
  other.SetNode(node);
  sc.mtlNum = 5;
  EXPECT_EQ(map->EvalColor(sc), map->EvalColor(other));
  EXPECT_EQ(map->EvalNormalPerturb(sc), map->EvalNormalPerturb(other));
}

// Material 4 picks a.png (0.8, 0.4, 0.2) with u2 = 15335/32767, u3 = 27417/32767 and
// u4 = 31285/32767. With shares of a half the shifts are 2u - 1: gamma 1 + 0.5 (2 u2 - 1) =
// 0.96800134; hue + 90 (2 u3 - 1) degrees, from 0.0564 to 0.2247; saturation (100 + 50 (2 u4 - 1))
// % of 1, limited to 1. Worked out in double precision with a separate HSV conversion: (0.52496853,
// 0.80573268, 0).
TEST_F(VarionPickTest, ShiftsFollowTheDrawsOfTheKey) {
  Set({{p_rnd_gamma, 0.5f}, {p_rnd_hue, 90.0f}, {p_rnd_sat, 50.0f}});
  Update();
  sc.mtlNum = 4;
  const AColor c = map->EvalColor(sc);
  EXPECT_TRUE(Near(c, AColor(0.52496853f, 0.80573268f, 0.0f, 1.0f), 3e-6f)) << Show(c);
}

// The map reverses "occ_gamma": 100 gives a share of 0 and a gamma shift of -1, 0 a share of 1
// and a shift of +1. Material 4 picks a.png (0.8, 0.4, 0.2); with "all_gamma" 3 and "rnd_gamma"
// 1 the gamma is 2 or 4.
TEST_F(VarionPickTest, GammaOccurrenceIsReversed) {
  const struct {
    float occurrence;
    AColor out;
  } cases[] = {
      {100.0f, AColor(0.64f, 0.16f, 0.04f, 1.0f)},
      {0.0f, AColor(0.4096f, 0.0256f, 0.0016f, 1.0f)},
  };
  sc.mtlNum = 4;
  for (const auto& c : cases) {
    Set({{p_all_gamma, 3.0f}, {p_rnd_gamma, 1.0f}, {p_occ_gamma, c.occurrence}});
    Update();
    sc.ResetCache();
    const AColor got = map->EvalColor(sc);
    EXPECT_TRUE(Near(got, c.out, 3e-6f)) << c.occurrence << ": " << Show(got);
  }
}

// Reset values: the picked colour passes, opaque.
TEST_F(VarionPickTest, ResetValuesPassThePictureOpaque) {
  sc.mtlNum = 4;
  const AColor c = map->EvalColor(sc);
  EXPECT_TRUE(Near(c, AColor(0.8f, 0.4f, 0.2f, 1.0f))) << Show(c);
  EXPECT_FLOAT_EQ(map->EvalMono(sc), (0.8f + 0.4f + 0.2f) * 0.33333334f);
}

// The answer is kept in the context's cache and the G-buffer id handed on.
TEST_F(VarionPickTest, CachedAnswersAndGBufferId) {
  map->SetGBufID(9);
  sc.mtlNum = 4;
  const AColor first = map->EvalColor(sc);
  EXPECT_EQ(sc.out.gbufId, 9);
  const Point3 bump = map->EvalNormalPerturb(sc);
  sc.mtlNum = 5;  // same point, cache not reset: the kept answers
  EXPECT_EQ(map->EvalColor(sc), first);
  EXPECT_EQ(map->EvalNormalPerturb(sc), bump);
  sc.ResetCache();
  EXPECT_NE(map->EvalNormalPerturb(sc), bump);
}

TEST(VarionEmptyTest, EmptyListGivesOpaqueBlackAndNoBump) {
  AttachLibrary();
  ReferenceHolder holder(dynamic_cast<ReferenceTarget*>(GetVarionDesc()->Create(false)));
  auto* map = dynamic_cast<Varion*>(holder.Get());
  Interval valid = FOREVER;
  map->Update(0, valid);
  TestShadeContext sc;
  EXPECT_EQ(map->EvalColor(sc), AColor(0.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(map->EvalNormalPerturb(sc), Point3(0.0f, 0.0f, 0.0f));
}

}  // namespace
