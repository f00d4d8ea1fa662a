#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "maps/wood/WoodTables.h"
#include "sdk/CurveControl.h"
#include "sdk/MaterialEditor.h"
#include "sdk/TextureOutput.h"
#include "shading/CurveBlock.h"
#include "shading/XYZBlock.h"
#include "tests/maps/wood/SubMap.h"
#include "tests/maps/wood/WoodFixture.h"

namespace {

using namespace woodtest;

using WoodReferencesTest = WoodFixture;

TEST_F(WoodReferencesTest, TwentySevenReferencesWithTheirNames) {
  ASSERT_EQ(map->NumRefs(), 27);
  ASSERT_EQ(map->NumSubs(), 27);
  struct Named {
    int ref;
    const char* name;
  };
  const Named named[] = {{0, "Coordinates"},  {1, "Parameters"},     {23, "Output"},
                         {24, "Curve param"}, {25, "Curve control"}, {26, "Map parameters"}};
  for (const Named& n : named) {
    EXPECT_EQ(map->SubAnimName(n.ref), n.name) << n.ref;
    EXPECT_EQ(map->SubAnim(n.ref), map->GetReference(n.ref)) << n.ref;
  }
  EXPECT_EQ(map->GetReference(0), Coords());
  EXPECT_EQ(map->GetReference(1), Main());
  EXPECT_EQ(map->GetReference(24), Curve());
  EXPECT_EQ(map->GetReference(26), ParamMaps());
  EXPECT_NE(dynamic_cast<TextureOutput*>(map->GetReference(23)), nullptr);
  EXPECT_NE(dynamic_cast<ICurveCtl*>(map->GetReference(25)), nullptr);
  EXPECT_EQ(Main()->GetReferenceTarget(p_output), map->Output());
  EXPECT_EQ(Curve()->GetReferenceTarget(curve_control), map->CurveControl());
  for (int ref = 2; ref < 23; ++ref) EXPECT_EQ(map->GetReference(ref), nullptr) << ref;
}

TEST_F(WoodReferencesTest, BlocksByIndexAndById) {
  ASSERT_EQ(map->NumParamBlocks(), 4);
  const BlockID byIndex[] = {1, 2, 3, 0};
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(map->GetParamBlock(i), nullptr);
    EXPECT_EQ(map->GetParamBlock(i)->ID(), byIndex[i]);
    EXPECT_EQ(map->GetParamBlockByID(i)->ID(), i);
  }
  EXPECT_EQ(map->GetParamBlockByID(4), nullptr);
}

TEST_F(WoodReferencesTest, TwentyOneSlotsNamedAndHeldInReferenceSlotPlusTwo) {
  const char* const names[] = {
      "Color 1", "Color 2", "Color 3", "Distortion map", "Distortion strength map",
      "Map1",    "Map2",    "Map3",    "Map4",           "Map5",
      "Map6",    "Map7",    "Map8",    "Map9",           "Map10",
      "Map11",   "Map12",   "Map13",   "Map14",          "Map15",
      "Map16"};
  ASSERT_EQ(map->NumSubTexmaps(), 21);
  // The parameter that shows each slot: main block for slots 0 to 4, map block after.
  struct Shown {
    BlockID block;
    ParamID param;
  };
  const Shown shown[] = {{1, 26}, {1, 27}, {1, 28}, {1, 19}, {1, 20}};
  for (int slot = 0; slot < 21; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(map->GetSubTexmapSlotName(slot), names[slot]);
    EXPECT_TRUE(map->SubTexmapOn(slot));
    auto* sub = new FixedSubMap(0.5f);
    sub->SetName("sub");
    map->SetSubTexmap(slot, sub);
    EXPECT_EQ(map->GetSubTexmap(slot), sub);
    EXPECT_EQ(map->GetReference(slot + 2), sub);
    EXPECT_EQ(map->SubAnimName(slot + 2), std::string(names[slot]) + ": sub");
    const Shown where = slot < 5 ? shown[slot] : Shown{3, static_cast<ParamID>(slot - 5)};
    EXPECT_EQ(map->Block(where.block)->GetTexmap(where.param), sub);
  }
}

// Setting a slot shows the map on its button at once, in either rollout.
TEST_F(WoodReferencesTest, SetSubTexmapRefreshesTheSlotsButton) {
  MaterialEditor editor;
  editor.Edit(map);
  HWND main = editor.FindRollout(kMainDialog);
  HWND maps = editor.FindRollout(kParamMapDialog);
  ASSERT_NE(main, nullptr);
  ASSERT_NE(maps, nullptr);
  struct Case {
    HWND page;
    int slot;
    int button;
  } cases[] = {
      {main, kSlotMap3, 1054}, {main, kSlotStrength, 1055}, {maps, kSlotFirstParamMap + 15, 1048}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetDlgItem(c.page, c.button)->text(), "None");
    auto* sub = new FixedSubMap(0.5f);
    sub->SetName("Veneer");
    map->SetSubTexmap(c.slot, sub);
    EXPECT_EQ(GetDlgItem(c.page, c.button)->text(), "Veneer") << c.slot;
  }
}

class CountingMaker : public TexHandleMaker {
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
};

// Changes of the main and coordinate blocks discard the viewport texture and refresh their
// controls; changes of the curve and per-parameter blocks only make the map update again.
TEST_F(WoodReferencesTest, OnlyMainAndCoordinateChangesRenewTheViewportTexture) {
  CountingMaker maker;
  map->GetActiveTexHandle(0, maker);
  ASSERT_EQ(maker.made, 1);
  ParamMaps()->SetValue(ParamMapEnabledID(3), 0, false);
  map->GetActiveTexHandle(0, maker);
  EXPECT_EQ(maker.made, 1);
  Curve()->SetValue(curve_enable, 0, true);
  map->GetActiveTexHandle(0, maker);
  EXPECT_EQ(maker.made, 1);
  Main()->SetValue(p_size, 0, 30.0f);
  map->GetActiveTexHandle(0, maker);
  EXPECT_EQ(maker.made, 2);
  Coords()->SetValue(xyz_offset_x, 0, 1.0f);
  map->GetActiveTexHandle(0, maker);
  EXPECT_EQ(maker.made, 3);
}

// Every change makes the next update read the blocks again.
TEST_F(WoodReferencesTest, ChangesOfEveryBlockAreSeenAtTheNextUpdate) {
  const Point3 P(4.0f, 1.0f, 2.0f);
  Update();
  const AColor before = map->EvalColor(At(P));
  ParamMaps()->SetValue(ParamMapEnabledID(kSizeMap), 0, false);
  map->SetSubTexmap(kSlotFirstParamMap + kSizeMap, new FixedSubMap(0.5f));
  Update();
  EXPECT_EQ(map->EvalColor(At(P)), before);  // the size map is switched off
  ParamMaps()->SetValue(ParamMapEnabledID(kSizeMap), 0, true);
  Update();
  EXPECT_NE(map->EvalColor(At(P)), before);
}

// A clone takes clones of the coordinate block, the output, the main block, the curve control,
// the curve block and the per-parameter block, in this order, before its sub-maps.
TEST_F(WoodReferencesTest, CloneOrderOfTheReferences) {
  const std::span<const int> order = WoodMapTables().cloneOrder;
  EXPECT_EQ(std::vector<int>(order.begin(), order.end()), (std::vector<int>{0, 23, 1, 25, 24, 26}));
}

// The update does nothing while the curve block is missing.
TEST_F(WoodReferencesTest, UpdateWaitsForTheCurveBlock) {
  const Point3 P(4.0f, 1.0f, 2.0f);
  Update();
  const AColor before = map->EvalColor(At(P));
  map->DeleteReference(kRefCurveBlock);
  Main()->SetValue(p_size, 0, 7.0f);
  Update();
  EXPECT_EQ(map->EvalColor(At(P)), before);
}

}  // namespace
