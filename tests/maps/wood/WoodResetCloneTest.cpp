/*
 * Tests the life cycle of a wood map: its state when new, after Reset and after cloning, and its
 * creation through the class descriptor and the class factory. One table of default values serves
 * both the new map and the reset map. The clone tests hold original and copy side by side and
 * check that the copy has equal values but its own blocks, curve, output and sub-maps, with its
 * block parameters pointing at its own objects. The descriptor tests use the attached module's
 * strings, which are shared by the whole process.
 */
#include <gtest/gtest.h>

#include "sdk/CurveControl.h"
#include "shading/CurveBlock.h"
#include "shading/ParamWrite.h"
#include "shading/XYZBlock.h"
#include "tests/maps/wood/SubMap.h"
#include "tests/maps/wood/WoodFixture.h"

namespace {

using namespace woodtest;

struct Value {
  ParamID id;
  const char* name;
  float value;
  // Selects GetInt instead of GetFloat when the value is read back; switches, the wood type and
  // the sample count are integers.
  bool integral = false;
};

// What reset writes into the main block: the block's defaults.
const Value kResetValues[] = {
    {p_map1Enabled, "map1Enabled", 1, true},
    {p_map2Enabled, "map2Enabled", 1, true},
    {p_map3Enabled, "map3Enabled", 1, true},
    {p_size, "size", 3},
    {p_treshLow, "treshLow", 0.3f},
    {p_treshHigh, "treshHigh", 1},
    {p_woodType, "woodType", 0, true},
    {p_trunkStr, "trunkStr", 1},
    {p_trunkFreq, "trunkFreq", 0.04f},
    {p_radialStr, "radialStr", 0.25f},
    {p_radialFreq, "radialFreq", 0.1f},
    {p_radialZ, "radialZ", 0.01f},
    {p_angleStr, "angleStr", 0.1f},
    {p_angleFreq, "angleFreq", 1},
    {p_angleRad, "angleRad", 15},
    {p_grainStr, "grainStr", 0.2f},
    {p_grainFreq, "grainFreq", 5},
    {p_grainLock, "grainLock", 0, true},
    {p_widthVariation, "widthVariation", 0.5f},
    {p_gainVariation, "gainVariation", 0.75f},
    {p_randomSeed, "randomSeed", 12.345f},
    {p_skew, "skew", 0.75f},
    {p_samples, "samples", 4, true},
    {p_distortionStr, "distortionStr", 0.1f},
    {p_useDistortion, "useDistortion", 0, true},
};

// Shares one description of the default state between the test of a new map and the test of Reset,
// so both are held to the same values.
class WoodResetTest : public WoodFixture {
 protected:
  void ExpectResetState() {
    for (const Value& v : kResetValues) {
      const float value =
          v.integral ? static_cast<float>(Main()->GetInt(v.id)) : Main()->GetFloat(v.id);
      // Exact comparison works because the defaults are stored and read back without arithmetic,
      // and the small integers convert to float exactly.
      EXPECT_EQ(value, v.value) << v.name;
    }
    EXPECT_EQ(Main()->GetColor(p_color1), Color(0.768f, 0.568f, 0.25f));
    EXPECT_EQ(Main()->GetColor(p_color2), Color(0.392f, 0.243f, 0.0f));
    EXPECT_EQ(Main()->GetColor(p_color3), Color(0.549f, 0.337f, 0.0f));
    for (int i = 0; i < kParamMapCount; ++i) {
      EXPECT_EQ(ParamMaps()->GetInt(ParamMapEnabledID(i)), 1) << "flag " << i;
    }
    EXPECT_EQ(Curve()->GetInt(curve_enable), 0);
    // Covers the colour, distortion and per-parameter slots alike, since NumSubTexmaps counts them
    // all.
    for (int slot = 0; slot < map->NumSubTexmaps(); ++slot) {
      EXPECT_EQ(map->GetSubTexmap(slot), nullptr) << "slot " << slot;
    }
    EXPECT_EQ(Coords()->GetInt(xyz_map), 2);
    for (ParamID tile : {xyz_tile_x, xyz_tile_y, xyz_tile_z}) EXPECT_EQ(Coords()->GetInt(tile), 0);
    EXPECT_NE(map->Output(), nullptr);
    ASSERT_NE(map->CurveControl(), nullptr);
  }
};

TEST_F(WoodResetTest, NewMapHoldsTheResetValues) { ExpectResetState(); }

TEST_F(WoodResetTest, ResetUndoesEveryChange) {
  // Writes the default plus one: 4 for the size of 3, or 1 for the wood type of 0.
  for (const Value& v : kResetValues) WriteParam(*Main(), v.id, 0, v.value + 1.0f);
  for (ParamID c : {p_color1, p_color2, p_color3}) Main()->SetValue(c, 0, Color(0.5f, 0.5f, 0.5f));
  for (int i = 0; i < kParamMapCount; ++i) ParamMaps()->SetValue(ParamMapEnabledID(i), 0, false);
  Curve()->SetValue(curve_enable, 0, true);
  Coords()->SetValue(xyz_map, 0, 3);
  // Fills each slot, so Reset has to empty them all and not just those of the main block.
  for (int slot = 0; slot < map->NumSubTexmaps(); ++slot) {
    map->SetSubTexmap(slot, new FixedSubMap(0.5f));
  }
  ICurve* curve = map->CurveControl()->GetControlCurve(0);
  // GetPoint hands back a value, so the changed point has to be written back with SetPoint. With
  // its end lowered to 0.25 the curve is no longer the identity that the last check expects after
  // Reset.
  CurvePoint end = curve->GetPoint(0, 1);
  end.p.y = 0.25f;
  curve->SetPoint(0, 1, &end);
  map->Reset();
  ExpectResetState();
  // A fresh identity curve.
  EXPECT_FLOAT_EQ(map->CurveControl()->GetControlCurve(0)->GetValue(0, 0.5f), 0.5f);
}

class WoodCloneTest : public WoodFixture {
 protected:
  // Clones the fixture's map together with the objects it refers to. The holder keeps the clone
  // alive after the return, and a second call would replace the clone held so far. The result is
  // null if the clone is not a ZelkanWood.
  ZelkanWood* Clone() {
    cloneHolder.Set(CloneRefHierarchy(map));
    return dynamic_cast<ZelkanWood*>(cloneHolder.Get());
  }
  ReferenceHolder cloneHolder;
};

// Map 3 and "bmap15" assigned: the clone holds clones of both in slots 2 and 19 and nothing
// elsewhere, with every switch as the original has it.
TEST_F(WoodCloneTest, AssignedSlotsAreClonedAndSwitchesCopied) {
  map->SetSubTexmap(kSlotMap3, new FixedSubMap(0.25f, AColor(0.9f, 0.5f, 0.1f, 1.0f)));
  map->SetSubTexmap(kSlotFirstParamMap + kGrainAmountMap, new FixedSubMap(0.5f));
  Main()->SetValue(p_map3Enabled, 0, false);
  // Flags 2 and 15 belong to per-parameter maps with no sub-map assigned, so switches have to be
  // copied for empty slots too.
  ParamMaps()->SetValue(ParamMapEnabledID(2), 0, false);
  ParamMaps()->SetValue(ParamMapEnabledID(15), 0, false);
  Update();

  ZelkanWood* copy = Clone();
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, map);
  for (int slot = 0; slot < copy->NumSubTexmaps(); ++slot) {
    SCOPED_TRACE(slot);
    Texmap* sub = copy->GetSubTexmap(slot);
    if (slot == kSlotMap3 || slot == kSlotFirstParamMap + kGrainAmountMap) {
      auto* fixed = dynamic_cast<FixedSubMap*>(sub);
      ASSERT_NE(fixed, nullptr);
      // The clone's sub-map must be another object that gives the same answer; sharing the
      // original's would tie the two maps together.
      EXPECT_NE(fixed, map->GetSubTexmap(slot));
      EXPECT_EQ(fixed->Mono(), dynamic_cast<FixedSubMap*>(map->GetSubTexmap(slot))->Mono());
      // References 0 and 1 are the coordinate and main blocks, so sub-maps start at reference 2:
      // slot 2 is reference 4 and slot 19 is reference 21.
      EXPECT_EQ(copy->GetReference(slot + 2), sub);
    } else {
      EXPECT_EQ(sub, nullptr);
    }
  }
  IParamBlock2* copyMain = copy->Block(kMainBlock);
  IParamBlock2* copyMaps = copy->Block(kParamMapBlock);
  EXPECT_EQ(copyMain->GetInt(p_map3Enabled), 0);
  for (int i = 0; i < kParamMapCount; ++i) {
    EXPECT_EQ(copyMaps->GetInt(ParamMapEnabledID(i)), ParamMaps()->GetInt(ParamMapEnabledID(i)))
        << "flag " << i;
  }
  // The block parameter and the slot must name the same object. A parameter still pointing at the
  // original's sub-map would pass the slot checks above but fail here.
  EXPECT_EQ(copyMain->GetTexmap(p_map3), copy->GetSubTexmap(kSlotMap3));
  EXPECT_EQ(copyMaps->GetTexmap(ParamMapID(kGrainAmountMap)),
            copy->GetSubTexmap(kSlotFirstParamMap + kGrainAmountMap));
}

TEST_F(WoodCloneTest, CloneHasItsOwnBlocksOutputAndCurve) {
  Main()->SetValue(p_size, 0, 12.0f);
  Curve()->SetValue(curve_enable, 0, true);
  ZelkanWood* copy = Clone();
  ASSERT_NE(copy, nullptr);
  // These are the references that are not sub-maps: coordinate block, main block, output, curve
  // block, curve control and per-parameter block.
  for (int ref : {0, 1, 23, 24, 25, 26}) {
    ASSERT_NE(copy->GetReference(ref), nullptr) << ref;
    EXPECT_NE(copy->GetReference(ref), map->GetReference(ref)) << ref;
  }
  EXPECT_EQ(copy->Block(kMainBlock)->GetFloat(p_size), 12.0f);
  EXPECT_EQ(copy->Block(kCurveBlock)->GetInt(curve_enable), 1);
  // The curve control and the output are reached both as references of the map and through block
  // parameters; in the clone both ways must lead to the same new object.
  EXPECT_EQ(copy->Block(kCurveBlock)->GetReferenceTarget(curve_control), copy->CurveControl());
  EXPECT_EQ(copy->Block(kMainBlock)->GetReferenceTarget(p_output), copy->Output());
}

// Updated, the clone evaluates like its original.
TEST_F(WoodCloneTest, CloneEvaluatesLikeTheOriginal) {
  map->SetSubTexmap(kSlotMap2, new FixedSubMap(0.5f, AColor(0.2f, 0.8f, 0.4f, 1.0f)));
  // Offset 8 is "bmap9", which scales radialStr from 0.25 to 0.75.
  map->SetSubTexmap(kSlotFirstParamMap + 8, new FixedSubMap(3.0f));
  Main()->SetValue(p_woodType, 0, 2);
  Main()->SetValue(p_grainStr, 0, 0.5f);
  // The clone is taken before either map is updated, so each has to work out its settings from its
  // own blocks in its own update.
  ZelkanWood* copy = Clone();
  Update();
  Interval valid = FOREVER;
  copy->Update(0, valid);
  // The clone gets a separate context, set to the same point and the same unfiltered path as the
  // fixture's, so the two evaluations share no context state.
  TestShadeContext other;
  other.filterMaps = false;
  for (const Point3& p : SamplePoints(30)) {
    other.SetP(p);
    EXPECT_EQ(copy->EvalColor(other), map->EvalColor(At(p)));
    EXPECT_EQ(copy->EvalNormalPerturb(other), map->EvalNormalPerturb(At(p)));
  }
}

TEST(WoodClassDesc, AnswersItsClassIdentity) {
  AttachLibrary();
  ZelkanWoodClassDesc* cd = GetZelkanWoodDesc();
  // Repeated calls must return the same descriptor object.
  EXPECT_EQ(cd, GetZelkanWoodDesc());
  EXPECT_TRUE(cd->IsPublic());
  EXPECT_STREQ(cd->ClassName(), "ZelkanWood");
  EXPECT_STREQ(cd->InternalName(), "ZelkanWood");
  EXPECT_EQ(cd->ClassID(), Class_ID(0x2bf7396b, 0x783d8f00));
  EXPECT_EQ(cd->SuperClassID(), 0xC10u);
  EXPECT_EQ(cd->Category(), TEXMAP_CAT_3D);
  EXPECT_EQ(cd->HInstance(), Module());
  EXPECT_EQ(cd->BeginCreate(nullptr), 0);
  EXPECT_EQ(cd->EndCreate(nullptr), 0);
  EXPECT_TRUE(cd->OkToCreate(nullptr));
}

TEST(WoodClassDesc, ClassNameNeedsTheLibraryStrings) {
  // Detaches the module, which leaves the descriptor without a string table to take its name from.
  AttachLibraryModule(nullptr);
  EXPECT_EQ(GetZelkanWoodDesc()->ClassName(), nullptr);
  // The attached module is shared by the process, so it has to be put back for the tests that run
  // later. AttachLibrary builds its table once but registers and attaches on each call.
  AttachLibrary();
  EXPECT_STREQ(GetZelkanWoodDesc()->ClassName(), "ZelkanWood");
}

TEST(WoodClassDesc, FactoryCreatesWoodMapsWhetherOrNotLoading) {
  AttachLibrary();
  ClassDesc2* cd = GetZelkanWoodDesc();
  ClassFactory& factory = GetCOREInterface()->GetClassFactory();
  // The factory belongs to the process-wide interface, so the descriptor may be registered
  // already; it is added only when the lookup finds nothing.
  if (!factory.Find(TEXMAP_CLASS_ID, cd->ClassID())) {
    ASSERT_TRUE(factory.Register(cd));
  }
  EXPECT_EQ(factory.Find(TEXMAP_CLASS_ID, cd->ClassID()), cd);
  for (bool loading : {false, true}) {
    // The holder lives for one pass of the loop, so each map is let go before the next is created.
    ReferenceHolder holder(dynamic_cast<ReferenceTarget*>(cd->Create(loading)));
    auto* map = dynamic_cast<ZelkanWood*>(holder.Get());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->ClassID(), cd->ClassID());
    EXPECT_EQ(map->GetClassName(), "ZelkanWood");
  }
  // Goes by the two class IDs alone, so this also checks that the factory leads to the wood
  // descriptor.
  ReferenceHolder made(dynamic_cast<ReferenceTarget*>(
      GetCOREInterface()->CreateInstance(TEXMAP_CLASS_ID, cd->ClassID())));
  auto* map = dynamic_cast<ZelkanWood*>(made.Get());
  ASSERT_NE(map, nullptr);
  // The size of 3 shows that a map made this way already holds its defaults, with no call to Reset
  // here.
  EXPECT_EQ(map->Block(kMainBlock)->GetFloat(p_size), 3.0f);
}

}  // namespace
