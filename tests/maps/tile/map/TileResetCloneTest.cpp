#include <gtest/gtest.h>

#include "tests/maps/tile/map/TestMaps.h"
#include "tests/maps/tile/map/TileMapFixture.h"

namespace {

using namespace tiletest;

struct Value {
  ParamID id;
  const char* name;
  float value;
  bool integral = false;
};

// What reset writes into the main block.
const Value kResetValues[] = {
    {p_map1Enabled, "map1Enabled", 1, true},
    {p_map2Enabled, "map2Enabled", 1, true},
    {p_map3Enabled, "map3Enabled", 1, true},
    {p_distortionStr, "distortionStr", 0.1f},
    {p_useDistortion, "useDistortion", 0, true},
    {p_lockEdge, "lockEdge", 1, true},
    {p_style, "style", 3, true},
    {p_size, "size", 1},
    {p_tileWidth, "tileWidth", 4},
    {p_tileheight, "tileheight", 2},
    {p_edgeWidth, "edgeWidth", 0.1f},
    {p_edgeheight, "edgeheight", 0.1f},
    {p_tileWidth2, "tileWidth2", 0},
    {p_tileheight2, "tileheight2", 0},
    {p_edgeWidth2, "edgeWidth2", 0},
    {p_edgeheight2, "edgeheight2", 0},
    {p_soften, "soften", 2, true},
    {p_softenRad, "softenRad", 0.1f},
    {p_round, "pb_round", 1, true},
    {p_roundRad, "roundRad", 0.1f},
    {p_mapUV, "mapUV", 0, true},
    {p_uvChannel, "uvChannel", 1, true},
    {p_auto, "pb_auto", 2, true},
    {p_randX, "pb_randX", 0},
    {p_randY, "pb_randY", 0},
    {p_randSX, "pb_randSX", 0},
    {p_randSY, "pb_randSY", 0},
    {p_lock, "pb_lock", 1, true},
    {p_rotUV, "rotUV", 0, true},
    {p_randRot, "pb_randRot", 180},
    {p_center, "pb_center", 0, true},
    {p_centerChannel, "pb_center_channel", 2, true},
    {p_flipX, "pb_flipX", 1, true},
    {p_flipY, "pb_flipY", 1, true},
    {p_randZ, "pb_randZ", 1, true},
};

class TileResetTest : public TileMapFixture {
 protected:
  void ExpectResetState() {
    for (const Value& v : kResetValues) {
      const float value =
          v.integral ? static_cast<float>(Main()->GetInt(v.id)) : Main()->GetFloat(v.id);
      EXPECT_EQ(value, v.value) << v.name;
    }
    EXPECT_EQ(Main()->GetColor(p_color1), Color(1, 1, 1));
    EXPECT_EQ(Main()->GetColor(p_color2), Color(0, 0, 0));
    EXPECT_EQ(Main()->GetColor(p_color3), Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Main()->GetStr(p_pattern), "0,1,1/.5,.5,1");
    EXPECT_EQ(ParamMaps()->GetInt(p_bmap1Enabled), 1);
    EXPECT_EQ(ParamMaps()->GetInt(p_bmap2Enabled), 1);
    for (int slot = 0; slot < map->NumSubTexmaps(); ++slot) {
      EXPECT_EQ(map->GetSubTexmap(slot), nullptr) << "slot " << slot;
    }
    EXPECT_EQ(Coords()->GetInt(xyz_map), 1);
    for (ParamID tile : {xyz_tile_x, xyz_tile_y, xyz_tile_z}) EXPECT_EQ(Coords()->GetInt(tile), 0);
    EXPECT_NE(map->Output(), nullptr);
  }
};

TEST_F(TileResetTest, NewMapHoldsTheResetValues) { ExpectResetState(); }

TEST_F(TileResetTest, ResetUndoesEveryChange) {
  for (const Value& v : kResetValues) WriteParam(*Main(), v.id, 0, v.value + 1.0f);
  for (ParamID c : {p_color1, p_color2, p_color3}) Main()->SetValue(c, 0, Color(0.2f, 0.3f, 0.4f));
  Main()->SetValue(p_pattern, 0, "1,1,1");
  ParamMaps()->SetValue(p_bmap1Enabled, 0, false);
  ParamMaps()->SetValue(p_bmap2Enabled, 0, false);
  Coords()->SetValue(xyz_map, 0, 3);
  Coords()->SetValue(xyz_tile_x, 0, 2);
  for (int slot = 0; slot < map->NumSubTexmaps(); ++slot) {
    map->SetSubTexmap(slot, new FixedMap(AColor(0.5f, 0.5f, 0.5f, 1.0f)));
  }
  TextureOutput* output = map->Output();
  OutputBlock()->SetValue(kOutputInvert, 0, true);
  map->Reset();
  ExpectResetState();
  // The output object is reset, not replaced.
  EXPECT_EQ(map->Output(), output);
  EXPECT_EQ(OutputBlock()->GetInt(kOutputInvert), 0);
}

TEST_F(TileResetTest, ResetTurnsAColourSwitchOnAgain) {
  Set(p_map3Enabled, false);
  map->Reset();
  EXPECT_EQ(Main()->GetInt(p_map3Enabled), 1);
}

// The next update after a reset reads the reset values.
TEST_F(TileResetTest, ResetEmptiesTheValidity) {
  Update();
  Main()->SetValue(p_style, 0, 2);
  Update();
  EXPECT_EQ(map->Pattern().rows.size(), 1u);
  map->Reset();
  Update();
  EXPECT_EQ(map->Pattern().rows.size(), 2u);
  EXPECT_EQ(map->Cache().style, 3);
}

class TileCloneTest : public TileMapFixture {
 protected:
  ZelkanTile* Clone() {
    cloneHolder.Set(CloneRefHierarchy(map));
    return dynamic_cast<ZelkanTile*>(cloneHolder.Get());
  }
  ReferenceHolder cloneHolder;
};

// Map 3 and the round radius map assigned: the clone holds clones of both and nothing
// elsewhere, with every value as the original has it.
TEST_F(TileCloneTest, AssignedSlotsAreClonedAndValuesCopied) {
  map->SetSubTexmap(kSlotMap3, new FixedMap(AColor(0.9f, 0.5f, 0.1f, 1.0f)));
  map->SetSubTexmap(kSlotRoundMap, new FixedMap(AColor(0.0f, 0.0f, 0.0f, 1.0f), 2.0f));
  Set(p_map3Enabled, false);
  Set(p_style, 0);
  Set(p_pattern, "0,1,2/1,1,2");
  ParamMaps()->SetValue(p_bmap1Enabled, 0, false);
  Update();

  ZelkanTile* copy = Clone();
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, map);
  for (int slot = 0; slot < copy->NumSubTexmaps(); ++slot) {
    SCOPED_TRACE(slot);
    Texmap* sub = copy->GetSubTexmap(slot);
    if (slot == kSlotMap3 || slot == kSlotRoundMap) {
      ASSERT_NE(dynamic_cast<FixedMap*>(sub), nullptr);
      EXPECT_NE(sub, map->GetSubTexmap(slot));
      EXPECT_EQ(copy->GetReference(slot + 2), sub);
    } else {
      EXPECT_EQ(sub, nullptr);
    }
  }
  for (int ref : {0, 1, 9, 10}) {
    ASSERT_NE(copy->GetReference(ref), nullptr) << ref;
    EXPECT_NE(copy->GetReference(ref), map->GetReference(ref)) << ref;
  }
  IParamBlock2* copyMain = copy->Block(kMainBlock);
  EXPECT_EQ(copyMain->GetInt(p_map3Enabled), 0);
  EXPECT_EQ(copyMain->GetStr(p_pattern), "0,1,2/1,1,2");
  EXPECT_EQ(copy->Block(kParamMapBlock)->GetInt(p_bmap1Enabled), 0);
  EXPECT_EQ(copyMain->GetTexmap(p_map3), copy->GetSubTexmap(kSlotMap3));
  EXPECT_EQ(copy->Block(kParamMapBlock)->GetTexmap(p_bmap2), copy->GetSubTexmap(kSlotRoundMap));
  EXPECT_EQ(copyMain->GetReferenceTarget(p_output), copy->Output());
  // The copy builds its own pattern at its first update.
  EXPECT_TRUE(copy->Pattern().rows.empty());
}

// Updated, the clone evaluates like its original.
TEST_F(TileCloneTest, CloneEvaluatesLikeTheOriginal) {
  map->SetSubTexmap(kSlotMap1, new ChannelMap(1));
  map->SetSubTexmap(kSlotMap2,
                    new FixedMap(AColor(0.2f, 0.8f, 0.4f, 1.0f), 0.3f, Point3(0.1f, 0.2f, 0.3f)));
  Set(p_style, 0);
  Set(p_pattern, "-.25,1,1,.5/0,.5,1");
  Set(p_mapUV, true);
  Set(p_rotUV, kRotationRandom);
  Set(p_randSX, 0.5f);
  ZelkanTile* copy = Clone();
  Update();
  Interval valid = FOREVER;
  copy->Update(0, valid);
  TestShadeContext other;
  for (int i = 0; i < 60; ++i) {
    const Point3 p(static_cast<float>(i) * 0.31f - 9.0f, static_cast<float>(i) * 0.17f - 4.0f,
                   0.0f);
    other.SetUVW(1, p);
    EXPECT_EQ(copy->EvalColor(other), map->EvalColor(At(p)));
    EXPECT_EQ(copy->EvalNormalPerturb(other), map->EvalNormalPerturb(At(p)));
  }
  EXPECT_EQ(copy->Pattern().rows.size(), 2u);
}

}  // namespace
