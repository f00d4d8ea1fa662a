#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ClassDesc.h"
#include "tests/maps/distortion/DistortionFixture.h"

namespace {

using namespace distortiontest;

class DistortionTablesTest : public DistortionFixture {};

TEST_F(DistortionTablesTest, DescriptorListsTheMapAsZelkanMapping) {
  ZelkanDistortionClassDesc* desc = GetZelkanDistortionDesc();
  EXPECT_STREQ(desc->ClassName(), "ZelkanMapping");
  EXPECT_STREQ(desc->InternalName(), "ZelkanMapping");
  EXPECT_EQ(desc->ClassID(), Class_ID(0x2fb3e417, 0x7d47fd34));
  EXPECT_EQ(desc->SuperClassID(), 0xC10u);
  EXPECT_EQ(desc->Category(), TEXMAP_CAT_3D) << "the host's own text";
  EXPECT_TRUE(desc->IsPublic());
  EXPECT_TRUE(desc->OkToCreate(nullptr));
  EXPECT_EQ(desc->BeginCreate(nullptr), 0);
  EXPECT_EQ(desc->EndCreate(nullptr), 0);
  EXPECT_EQ(desc->HInstance(), Module());
  EXPECT_EQ(map->ClassID(), desc->ClassID());
  EXPECT_EQ(map->GetClassName(), "ZelkanMapping");
}

TEST_F(DistortionTablesTest, ClassNameIsNullWithoutItsString) {
  UnregisterModuleStrings(Module());
  EXPECT_EQ(GetZelkanDistortionDesc()->ClassName(), nullptr);
  AttachLibrary();
}

TEST_F(DistortionTablesTest, ClassFactoryCreatesTheMapByItsIds) {
  ClassFactory& factory = GetCOREInterface()->GetClassFactory();
  ZelkanDistortionClassDesc* desc = GetZelkanDistortionDesc();
  const bool registeredHere = factory.Register(desc);
  EXPECT_EQ(factory.Find(TEXMAP_CLASS_ID, Class_ID(0x2fb3e417, 0x7d47fd34)), desc);
  ReferenceHolder created(dynamic_cast<ReferenceTarget*>(
      factory.CreateInstance(TEXMAP_CLASS_ID, Class_ID(0x2fb3e417, 0x7d47fd34))));
  EXPECT_NE(dynamic_cast<ZelkanDistortion*>(created.Get()), nullptr);
  if (registeredHere) factory.Unregister(desc);
}

TEST_F(DistortionTablesTest, FiveReferencesAreTheSubAnimatables) {
  auto* distorted = Assign(kSlotDistorted, new ProbeMap);
  distorted->SetName("Tiles");
  ASSERT_EQ(map->NumRefs(), 5);
  ASSERT_EQ(map->NumSubs(), 5);
  auto* main = dynamic_cast<IParamBlock2*>(map->GetReference(0));
  auto* coords = dynamic_cast<IParamBlock2*>(map->GetReference(4));
  ASSERT_NE(main, nullptr);
  ASSERT_NE(coords, nullptr);
  EXPECT_EQ(main->ID(), 0);
  EXPECT_EQ(coords->ID(), 1);
  EXPECT_EQ(map->GetReference(3), distorted);
  const std::string names[] = {"Parameters", "Distortion map", "Distortion strength map",
                               "Map1: Tiles", "Mapping"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(map->SubAnim(i), map->GetReference(i));
    EXPECT_EQ(map->SubAnimName(i), names[i]);
  }
}

TEST_F(DistortionTablesTest, ThreeSlotsWithTheirNamesAndReferences) {
  ASSERT_EQ(map->NumSubTexmaps(), 3);
  const struct {
    int slot;
    int ref;
    const char* name;
  } slots[] = {{0, 1, "Distortion map"}, {1, 2, "Distortion strength map"}, {2, 3, "Map1"}};
  for (const auto& s : slots) {
    SCOPED_TRACE(s.slot);
    EXPECT_EQ(map->GetSubTexmapSlotName(s.slot), s.name);
    EXPECT_TRUE(map->SubTexmapOn(s.slot));
    auto* sub = Assign(s.slot, new ProbeMap);
    EXPECT_EQ(map->GetSubTexmap(s.slot), sub);
    EXPECT_EQ(map->GetReference(s.ref), sub);
  }
  EXPECT_EQ(map->GetSubTexmapSlotName(3), "");
  EXPECT_EQ(map->GetSubTexmapSlotName(-1), "");
}

// Index 0 and the main block's id name the main block; anything else the coordinate block.
TEST_F(DistortionTablesTest, BlockQueriesFallBackToTheCoordinateBlock) {
  ASSERT_EQ(map->NumParamBlocks(), 2);
  EXPECT_EQ(map->GetParamBlock(0), Main());
  for (int i : {1, 2, -1, 7}) EXPECT_EQ(map->GetParamBlock(i), Coords()) << i;
  EXPECT_EQ(map->GetParamBlockByID(0), Main());
  for (BlockID id : {1, 2, -1, 9}) EXPECT_EQ(map->GetParamBlockByID(id), Coords()) << id;
}

TEST_F(DistortionTablesTest, DescriptorHoldsTheMainThenTheCoordinateBlock) {
  ZelkanDistortionClassDesc* desc = GetZelkanDistortionDesc();
  ASSERT_EQ(desc->NumParamBlockDescs(), 2);
  const ParamBlockDesc2* main = desc->GetParamBlockDesc(0);
  const ParamBlockDesc2* coords = desc->GetParamBlockDesc(1);
  EXPECT_EQ(main->ID(), 0);
  EXPECT_STREQ(main->InternalName(), "params");
  EXPECT_EQ(main->OwnerRefIndex(), 0);
  EXPECT_EQ(main->DialogID(), 106);
  EXPECT_EQ(main->Text(main->Title()), "Parameters");
  EXPECT_EQ(main->Rollout(), RolloutState::Open);
  EXPECT_TRUE(main->HasFlag(BLOCK_AUTO_CONSTRUCT));
  EXPECT_TRUE(main->HasFlag(BLOCK_AUTO_UI));
  EXPECT_EQ(coords->ID(), 1);
  EXPECT_STREQ(coords->InternalName(), "Mapping");
  EXPECT_EQ(coords->OwnerRefIndex(), 4);
  EXPECT_EQ(coords->DialogID(), 112);
  EXPECT_EQ(coords->Text(coords->Title()), "Mapping");
  EXPECT_EQ(coords->Rollout(), RolloutState::Open);
}

// The main block's rows, in declaration order.
TEST_F(DistortionTablesTest, MainBlockRows) {
  struct Row {
    ParamID id;
    const char* name;
    ParamType type;
    bool animatable;
    int ownerRef;
    int slot;
    ControlKind control;
    std::vector<int> controls;
    const char* display;
  };
  const Row rows[] = {
      {0, "map3", ParamType::Map, false, 3, 2, ControlKind::MapButton, {1033}, "Map1"},
      {1, "map1", ParamType::Map, false, 1, 0, ControlKind::MapButton, {1053}, "Distortion map"},
      {2,
       "map2",
       ParamType::Map,
       false,
       2,
       1,
       ControlKind::MapButton,
       {1055},
       "Distortion strength map"},
      {4,
       "distortionStr",
       ParamType::Float,
       true,
       -1,
       -1,
       ControlKind::FloatSpinner,
       {1063, 1064},
       "Distortion strength"},
      {3,
       "useDistortion",
       ParamType::Bool,
       false,
       -1,
       -1,
       ControlKind::CheckBox,
       {1643},
       "Use distortion"},
  };
  const ParamBlockDesc2* main = Main()->GetDesc();
  ASSERT_EQ(main->Count(), 5);
  for (int i = 0; i < 5; ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.name);
    const ParamDef& def = main->ParamAt(i);
    EXPECT_EQ(def.id, row.id);
    EXPECT_STREQ(def.name, row.name);
    EXPECT_EQ(def.type, row.type);
    EXPECT_EQ(def.HasFlag(PARAM_ANIMATABLE), row.animatable);
    EXPECT_EQ(def.ownerRef, row.ownerRef);
    EXPECT_EQ(def.subMap, row.slot);
    EXPECT_EQ(def.ui.kind, row.control);
    EXPECT_EQ(def.ui.controls, row.controls);
    EXPECT_EQ(main->Text(def.display), row.display);
  }
  const ParamDef* strength = main->FindParam(p_distortionStr);
  EXPECT_EQ(strength->range.low, 0.0f);
  EXPECT_EQ(strength->range.high, 1000.0f);
  EXPECT_EQ(strength->ui.scale, 0.001f);
}

TEST_F(DistortionTablesTest, NewMapValues) {
  EXPECT_EQ(Main()->GetFloat(p_distortionStr), 0.1f);
  EXPECT_EQ(Main()->GetInt(p_useDistortion), 0);
  for (ParamID id : {p_map1, p_map2, p_map3}) EXPECT_EQ(Main()->GetTexmap(id), nullptr);
  EXPECT_EQ(Coords()->GetInt(xyz_map), 0) << "Explicit Map Channel 2D";
  EXPECT_EQ(Coords()->GetInt(xyz_chan), 1);
  for (ParamID id : {xyz_tile_x, xyz_tile_y, xyz_tile_z}) {
    EXPECT_EQ(Coords()->GetInt(id), 1) << "Stretch";
  }
  EXPECT_EQ(Coords()->GetFloat(xyz_filtering), 1.0f);
  // The block's own defaults, for maps made without a reset.
  const ParamBlockDesc2* coords = Coords()->GetDesc();
  EXPECT_EQ(coords->FindParam(xyz_map)->def.AsInt(), 0);
  for (ParamID id : {xyz_tile_x, xyz_tile_y, xyz_tile_z}) {
    EXPECT_EQ(coords->FindParam(id)->def.AsInt(), 1);
  }
}

// The map needs its channel's coordinates for the two map-channel types only.
TEST_F(DistortionTablesTest, RequirementsFollowTheMappingType) {
  Update();
  EXPECT_EQ(map->LocalRequirements(0), MTLREQ_UV);
  Coords()->SetValue(xyz_map, 0, 2);
  Update();
  EXPECT_EQ(map->LocalRequirements(0), 0u);
}

}  // namespace
