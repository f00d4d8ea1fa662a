#include <gtest/gtest.h>

#include <string>

#include "sdk/BitArray.h"
#include "tests/maps/tile/map/TestMaps.h"
#include "tests/maps/tile/map/TileMapFixture.h"

namespace {

using namespace tiletest;

using TileReferencesTest = TileMapFixture;

TEST_F(TileReferencesTest, ElevenReferencesWithTheirNames) {
  ASSERT_EQ(map->NumRefs(), 11);
  ASSERT_EQ(map->NumSubs(), 11);
  struct Named {
    int ref;
    const char* name;
  };
  const Named named[] = {
      {0, "Coordinates"}, {1, "Parameters"}, {9, "Output"}, {10, "Map parameters"}};
  for (const Named& n : named) {
    EXPECT_EQ(map->SubAnimName(n.ref), n.name) << n.ref;
    EXPECT_EQ(map->SubAnim(n.ref), map->GetReference(n.ref)) << n.ref;
  }
  EXPECT_EQ(map->GetReference(0), Coords());
  EXPECT_EQ(map->GetReference(1), Main());
  EXPECT_EQ(map->GetReference(10), ParamMaps());
  EXPECT_EQ(map->GetReference(9), map->Output());
  EXPECT_NE(map->Output(), nullptr);
  for (int ref = 2; ref < 9; ++ref) EXPECT_EQ(map->GetReference(ref), nullptr) << ref;
}

TEST_F(TileReferencesTest, BlocksByIndexAndById) {
  ASSERT_EQ(map->NumParamBlocks(), 3);
  const BlockID byIndex[] = {1, 2, 0};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(map->GetParamBlock(i), nullptr);
    EXPECT_EQ(map->GetParamBlock(i)->ID(), byIndex[i]);
    EXPECT_EQ(map->GetParamBlockByID(i)->ID(), i);
  }
  EXPECT_EQ(map->GetParamBlock(3), nullptr);
  EXPECT_EQ(map->GetParamBlockByID(3), nullptr);
}

TEST_F(TileReferencesTest, SevenSlotsNamedAndHeldInReferenceSlotPlusTwo) {
  const char* const names[] = {
      "Color 1", "Color 2", "Color 3", "Distortion map", "Distortion strength map", "Map1", "Map2"};
  struct Shown {
    BlockID block;
    ParamID param;
  };
  const Shown shown[] = {{1, 36}, {1, 37}, {1, 38}, {1, 28}, {1, 29}, {2, 0}, {2, 1}};
  ASSERT_EQ(map->NumSubTexmaps(), 7);
  for (int slot = 0; slot < 7; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(map->GetSubTexmapSlotName(slot), names[slot]);
    EXPECT_TRUE(map->SubTexmapOn(slot));
    auto* sub = new FixedMap(AColor(0.5f, 0.5f, 0.5f, 1.0f));
    sub->SetName("sub");
    map->SetSubTexmap(slot, sub);
    EXPECT_EQ(map->GetSubTexmap(slot), sub);
    EXPECT_EQ(map->GetReference(slot + 2), sub);
    EXPECT_EQ(map->SubAnimName(slot + 2), std::string(names[slot]) + ": sub");
    EXPECT_EQ(map->Block(shown[slot].block)->GetTexmap(shown[slot].param), sub);
  }
}

// A sub-map set after an update is seen by the next update.
TEST_F(TileReferencesTest, SettingASubMapEmptiesTheValidity) {
  Update();
  EXPECT_TRUE(map->Validity(0).InInterval(0));
  map->SetSubTexmap(kSlotMap1, new FixedMap(AColor(0.0f, 1.0f, 0.0f, 1.0f)));
  EXPECT_EQ(map->EvalColor(At({2.0f, 1.0f, 0.0f})), AColor(0.0f, 1.0f, 0.0f, 1.0f));
}

// Texture coordinates and the mapping's channel are asked for the map-channel types only;
// the publishing channels never.
TEST_F(TileReferencesTest, RequirementsFollowTheMappingType) {
  Set(p_mapUV, true);
  Set(p_uvChannel, 5);
  Set(p_center, true);
  Set(p_centerChannel, 6);
  ASSERT_TRUE(Coords()->SetValue(xyz_chan, 0, 3));
  for (int type : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(type);
    ASSERT_TRUE(Coords()->SetValue(xyz_map, 0, type));
    Update();
    const bool channel = type == 0 || type == 1;
    EXPECT_EQ(map->LocalRequirements(0) & MTLREQ_UV, channel ? MTLREQ_UV : 0u);
    BitArray mapreq(100), bumpreq(100);
    map->LocalMappingsRequired(0, mapreq, bumpreq);
    for (int ch = 0; ch < 100; ++ch) EXPECT_EQ(mapreq[ch] != 0, channel && ch == 3) << ch;
  }
}

// Changes of the main and coordinate blocks discard the viewport texture; changes of the
// radius map block keep it.
TEST_F(TileReferencesTest, MainAndCoordinateChangesDiscardTheViewportTexture) {
  class Maker : public TexHandleMaker {
   public:
    int Size() override { return 2; }
    TexHandle* CreateHandle(const ViewportImage&) override {
      class Handle : public TexHandle {
       public:
        explicit Handle(int n) : n_(n) {}
        uintptr_t GetHandle() override { return static_cast<uintptr_t>(n_); }
        void DeleteThis() override { delete this; }

       private:
        int n_;
      };
      return new Handle(++made);
    }
    int made = 0;
  } maker;
  map->GetActiveTexHandle(0, maker);
  ASSERT_EQ(maker.made, 1);
  ParamMaps()->SetValue(p_bmap1Enabled, 0, false);
  map->GetActiveTexHandle(0, maker);
  EXPECT_EQ(maker.made, 1);
  Main()->SetValue(p_pattern, 0, "0,1,3");
  map->GetActiveTexHandle(0, maker);
  EXPECT_EQ(maker.made, 2);
  Coords()->SetValue(xyz_offset_x, 0, 0.5f);
  map->GetActiveTexHandle(0, maker);
  EXPECT_EQ(maker.made, 3);
}

TEST(TileClassDesc, AnswersItsClassIdentity) {
  AttachLibrary();
  ZelkanTileClassDesc* cd = GetZelkanTileDesc();
  EXPECT_EQ(cd, GetZelkanTileDesc());
  EXPECT_TRUE(cd->IsPublic());
  EXPECT_STREQ(cd->ClassName(), "ZelkanTile");
  EXPECT_STREQ(cd->InternalName(), "ZelkanTile");
  EXPECT_EQ(cd->ClassID(), Class_ID(0x7cb81794, 0x2c029e21));
  EXPECT_EQ(cd->SuperClassID(), 0xC10u);
  EXPECT_EQ(cd->Category(), TEXMAP_CAT_3D);
  EXPECT_EQ(cd->HInstance(), Module());
  EXPECT_EQ(cd->BeginCreate(nullptr), 0);
  EXPECT_EQ(cd->EndCreate(nullptr), 0);
  EXPECT_TRUE(cd->OkToCreate(nullptr));
}

TEST(TileClassDesc, ClassNameNeedsTheLibraryStrings) {
  AttachLibraryModule(nullptr);
  EXPECT_EQ(GetZelkanTileDesc()->ClassName(), nullptr);
  AttachLibrary();
  EXPECT_STREQ(GetZelkanTileDesc()->ClassName(), "ZelkanTile");
}

TEST(TileClassDesc, FactoryCreatesTileMapsWhetherOrNotLoading) {
  AttachLibrary();
  ClassDesc2* cd = GetZelkanTileDesc();
  ClassFactory& factory = GetCOREInterface()->GetClassFactory();
  if (!factory.Find(TEXMAP_CLASS_ID, cd->ClassID())) {
    ASSERT_TRUE(factory.Register(cd));
  }
  for (bool loading : {false, true}) {
    ReferenceHolder holder(dynamic_cast<ReferenceTarget*>(cd->Create(loading)));
    auto* map = dynamic_cast<ZelkanTile*>(holder.Get());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->ClassID(), cd->ClassID());
    EXPECT_EQ(map->GetClassName(), "ZelkanTile");
  }
  ReferenceHolder made(dynamic_cast<ReferenceTarget*>(
      GetCOREInterface()->CreateInstance(TEXMAP_CLASS_ID, cd->ClassID())));
  auto* map = dynamic_cast<ZelkanTile*>(made.Get());
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->Block(kMainBlock)->GetFloat(p_size), 1.0f);
}

}  // namespace
