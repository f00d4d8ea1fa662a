/*
 * Checks the numbered views that the map gives of its contents: references, sub-animations,
 * sub-map slots and parameter blocks. Several of these reach the same object, so the tests compare
 * the pointers from one view with those from another. They also check that filling a slot writes
 * the matching block parameter and makes the map out of date, and that the mapping requirements
 * follow the coordinate block after an update.
 */
#include <gtest/gtest.h>

#include <string>

#include "sdk/BitArray.h"
#include "tests/shading/frame/ConstantMap.h"
#include "tests/shading/frame/FrameFixture.h"

namespace {

using namespace frametest;

class ReferencesTest : public FrameFixture {};

TEST_F(ReferencesTest, SubAnimsAreTheReferences) {
  ASSERT_EQ(map->NumRefs(), kRefCount);
  ASSERT_EQ(map->NumSubs(), kRefCount);
  // Fills one slot so that the loop compares a real sub-map as well; a slot left empty would
  // merely compare null with null.
  map->SetSubTexmap(kSlotMap2, new ConstantMap);
  for (int i = 0; i < kRefCount; ++i) {
    EXPECT_EQ(map->SubAnim(i), map->GetReference(i)) << "reference " << i;
  }
  EXPECT_EQ(map->GetReference(kRefMain), MainBlock());
  EXPECT_EQ(map->GetReference(kRefOutput), map->Output());
  EXPECT_EQ(map->GetReference(kRefCurve), map->CurveControl());
  EXPECT_EQ(map->GetReference(kRefMap2), map->GetSubTexmap(kSlotMap2));
}

TEST_F(ReferencesTest, SubAnimNames) {
  auto* sub = new ConstantMap;
  sub->SetName("Checker");
  map->SetSubTexmap(kSlotMap1, sub);
  // A filled slot adds its sub-map's name to the caption, as in "Color 1: Checker", while the
  // empty slot 2 shows the bare caption "Color 2".
  const std::pair<int, std::string> names[] = {
      {kRefCoords, "Coordinates"},        {kRefMain, "Parameters"},
      {kRefMap1, "Color 1: Checker"},     {kRefMap2, "Color 2"},
      {kRefDistortion, "Distortion map"}, {kRefOutput, "Output"},
      {kRefCurveBlock, "Curve param"},    {kRefCurve, "Curve control"},
      {kRefParamMaps, "Map parameters"},  {kRefSizeMap, "Map1"},
  };
  for (const auto& [ref, name] : names) EXPECT_EQ(map->SubAnimName(ref), name);
}

TEST_F(ReferencesTest, SlotNamesComeFromTheTable) {
  const char* names[] = {"Color 1", "Color 2", "Distortion map", "Distortion strength map", "Map1"};
  ASSERT_EQ(map->NumSubTexmaps(), 5);
  for (int slot = 0; slot < 5; ++slot) {
    EXPECT_EQ(map->GetSubTexmapSlotName(slot), names[slot]);
    EXPECT_TRUE(map->SubTexmapOn(slot));
  }
  EXPECT_EQ(map->GetSubTexmapSlotName(5), "");
}

TEST_F(ReferencesTest, BlocksInTheirOrderAndById) {
  ASSERT_EQ(map->NumParamBlocks(), 4);
  EXPECT_EQ(map->GetParamBlock(0), MainBlock());
  EXPECT_EQ(map->GetParamBlock(1), CurveBlock());
  EXPECT_EQ(map->GetParamBlock(2), ParamMapBlock());
  EXPECT_EQ(map->GetParamBlock(3), CoordBlock());
  // Four blocks have the indices 0 to 3, so 4 is one past the end and gives null. Index and id are
  // separate lookups: the coordinate block comes last by index, whatever its id.
  EXPECT_EQ(map->GetParamBlock(4), nullptr);
  for (BlockID id : {kCoordBlock, kMainBlock, kCurveBlockID, kParamMapBlock}) {
    ASSERT_NE(map->GetParamBlockByID(id), nullptr);
    EXPECT_EQ(map->GetParamBlockByID(id)->ID(), id);
  }
  EXPECT_EQ(map->GetParamBlockByID(9), nullptr);
}

TEST_F(ReferencesTest, SetSubTexmapFillsTheSlotAndItsParameter) {
  // Brings the map up to date first, so the later update reaches the sub-map only if SetSubTexmap
  // has made the map out of date again.
  Update();
  auto* sub = new ConstantMap;
  map->SetSubTexmap(kSlotStrength, sub);
  EXPECT_EQ(map->GetSubTexmap(kSlotStrength), sub);
  EXPECT_EQ(MainBlock()->GetTexmap(p_strengthMap), sub);
  // The map is out of date: the next update reaches the new sub-map.
  Update();
  EXPECT_EQ(sub->updates, 1);
  // Emptying the slot must clear the parameter too, or the block would go on naming a sub-map that
  // the slot no longer has.
  map->SetSubTexmap(kSlotStrength, nullptr);
  EXPECT_EQ(MainBlock()->GetTexmap(p_strengthMap), nullptr);
}

TEST_F(ReferencesTest, IdentityComesFromTheDescriptor) {
  EXPECT_EQ(map->ClassID(), Desc()->ClassID());
  EXPECT_EQ(map->GetClassName(), "FrameTestMap");
  EXPECT_EQ(map->SuperClassID(), TEXMAP_CLASS_ID);
}

TEST_F(ReferencesTest, RequirementsFollowTheMappingType) {
  Update();
  BitArray mapreq(4), bumpreq(4);
  EXPECT_EQ(map->LocalRequirements(0), MTLREQ_UV);
  map->LocalMappingsRequired(0, mapreq, bumpreq);
  // The bits are indexed by map channel, and channel 1 is the one asked for here.
  EXPECT_TRUE(mapreq[1]);
  // Type 2 is "Object XYZ" in the mapping rollout. It takes its position from the object instead
  // of a map channel, so after the update no UV requirement is left.
  CoordBlock()->SetValue(xyz_map, 0, 2);
  Update();
  EXPECT_EQ(map->LocalRequirements(0), 0u);
}

}  // namespace
