#include <gtest/gtest.h>

#include <string>

#include "sdk/MaterialEditor.h"
#include "sdk/ParamMap2.h"
#include "sdk/Window.h"
#include "tests/maps/distortion/DistortionFixture.h"

namespace {

using namespace distortiontest;

// Makes numbered handles and counts those deleted.
class CountingMaker : public TexHandleMaker {
 public:
  int Size() override { return 2; }
  TexHandle* CreateHandle(const ViewportImage&) override { return new Handle(*this, ++made); }

  int made = 0;
  int deleted = 0;

 private:
  class Handle : public TexHandle {
   public:
    Handle(CountingMaker& maker, int number) : maker_(maker), number_(number) {}
    uintptr_t GetHandle() override { return static_cast<uintptr_t>(number_); }
    void DeleteThis() override {
      ++maker_.deleted;
      delete this;
    }

   private:
    CountingMaker& maker_;
    int number_;
  };
};

class DistortionLifecycleTest : public DistortionFixture {};

// Reset empties the slots and the coordinate block; the strength and the switch stay.
TEST_F(DistortionLifecycleTest, ResetKeepsTheDistortionValues) {
  for (int slot = 0; slot < 3; ++slot) Assign(slot, new ProbeMap);
  Distort(0.75f);
  Coords()->SetValue(xyz_map, 0, 3);
  Coords()->SetValue(xyz_chan, 0, 5);
  Coords()->SetValue(xyz_tile_x, 0, 2);
  Coords()->SetValue(xyz_tile_y, 0, 0);
  Coords()->SetValue(xyz_tile_z, 0, 4);
  Coords()->SetValue(xyz_offset_x, 0, 3.0f);
  map->Reset();
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(map->GetSubTexmap(slot), nullptr) << slot;
  EXPECT_EQ(Main()->GetFloat(p_distortionStr), 0.75f);
  EXPECT_EQ(Main()->GetInt(p_useDistortion), 1);
  EXPECT_EQ(Coords()->GetInt(xyz_map), 0);
  EXPECT_EQ(Coords()->GetInt(xyz_chan), 1);
  for (ParamID id : {xyz_tile_x, xyz_tile_y, xyz_tile_z}) EXPECT_EQ(Coords()->GetInt(id), 1);
  EXPECT_EQ(Coords()->GetFloat(xyz_offset_x), 0.0f);
}

// Update reads at its time, updates every sub-map, and does nothing again while valid.
TEST_F(DistortionLifecycleTest, UpdateReadsTheStrengthAtItsTime) {
  auto* distortion = Assign(kSlotDistortion, new ProbeMap(AColor(), 0.0f, Point3(1, 0, 0)));
  auto* strength = Assign(kSlotStrength, new ProbeMap(AColor(), 1.0f));
  auto* distorted = Assign(kSlotDistorted, new ProbeMap);
  Main()->SetValue(p_useDistortion, 0, true);
  Main()->SetKey(p_distortionStr, 0, 0.0f);
  Main()->SetKey(p_distortionStr, 100, 1.0f);
  Interval valid = FOREVER;
  map->Update(25, valid);
  EXPECT_EQ(valid, Interval(25, 25)) << "an animated strength holds at its instant only";
  EXPECT_EQ(distortion->updates, 1);
  EXPECT_EQ(strength->updates, 1);
  EXPECT_EQ(distorted->updates, 1);
  sc.SetUVW(1, Point3(0.5f, 0.5f, 0.5f));
  map->EvalColor(sc);
  EXPECT_EQ(distorted->Last().uvw1, Point3(0.75f, 0.5f, 0.5f));

  Interval again = FOREVER;
  map->Update(25, again);
  EXPECT_EQ(distorted->updates, 1) << "still valid at 25";
  EXPECT_EQ(again, Interval(25, 25));
  Update(50);
  EXPECT_EQ(distorted->updates, 2);
  map->EvalColor(sc);
  EXPECT_EQ(distorted->Last().uvw1, Point3(1.0f, 0.5f, 0.5f));
}

TEST_F(DistortionLifecycleTest, ConstantParametersHoldForever) {
  Assign(kSlotDistorted, new ProbeMap);
  EXPECT_EQ(map->Validity(0), FOREVER);
  Coords()->SetValue(xyz_offset_x, 0, 0.25f);
  EXPECT_EQ(map->Validity(0), FOREVER);
}

// A change of either block invalidates the map; only a main-block change discards the
// viewport texture.
TEST_F(DistortionLifecycleTest, OnlyMainBlockChangesDiscardTheViewportTexture) {
  CountingMaker maker;
  Assign(kSlotDistorted, new EchoMap);
  const uintptr_t first = map->GetActiveTexHandle(0, maker);
  Coords()->SetValue(xyz_offset_x, 0, 0.25f);
  EXPECT_EQ(maker.deleted, 0);
  EXPECT_EQ(map->GetActiveTexHandle(0, maker), first);
  Update();
  sc.SetUVW(1, Point3(0.25f, 0.5f, 0.0f));
  EXPECT_FLOAT_EQ(map->EvalMono(sc), 0.5f) << "the new offset is read";
  Main()->SetValue(p_distortionStr, 0, 0.5f);
  EXPECT_EQ(maker.deleted, 1);
  EXPECT_NE(map->GetActiveTexHandle(0, maker), first);
  // The handle belongs to the maker, which goes before the map does.
  map->ActivateTexDisplay(false);
  EXPECT_EQ(maker.deleted, 2);
}

// Each slot refreshes the control of its own parameter.
TEST_F(DistortionLifecycleTest, SetSubTexmapRefreshesTheSlotsButton) {
  const struct {
    int slot;
    ParamID param;
    int button;
  } cases[] = {{0, p_map1, 1053}, {1, p_map2, 1055}, {2, p_map3, 1033}};
  MaterialEditor editor;
  editor.Edit(map);
  HWND page = editor.FindRollout(kMainDialog);
  ASSERT_NE(page, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    auto* sub = new ProbeMap;
    sub->SetName("Sub " + std::to_string(c.slot));
    map->SetSubTexmap(c.slot, sub);
    EXPECT_EQ(Main()->GetTexmap(c.param), sub);
    EXPECT_EQ(GetDlgItem(page, c.button)->text(), sub->GetName());
  }
}

// Blocks and sub-maps are the clone's own copies; an empty slot stays empty.
TEST_F(DistortionLifecycleTest, CloneCopiesBlocksAndSubMaps) {
  auto* distortion = Assign(kSlotDistortion, new ProbeMap(AColor(), 0.0f, Point3(0.5f, 0, 0)));
  Assign(kSlotDistorted, new EchoMap);
  Distort(0.25f);
  Coords()->SetValue(xyz_map, 0, 1);
  Coords()->SetValue(xyz_offset_y, 0, 2.0f);
  map->SetName("Warp");

  ReferenceHolder copyHolder(CloneRefHierarchy(map));
  auto* copy = dynamic_cast<ZelkanDistortion*>(copyHolder.Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetName(), "Warp");
  IParamBlock2* main = copy->Block(kMainBlock);
  IParamBlock2* coords = copy->Block(kCoordBlock);
  EXPECT_NE(main, Main());
  EXPECT_NE(coords, Coords());
  EXPECT_EQ(main->GetFloat(p_distortionStr), 0.25f);
  EXPECT_EQ(main->GetInt(p_useDistortion), 1);
  EXPECT_EQ(coords->GetInt(xyz_map), 1);
  EXPECT_EQ(coords->GetFloat(xyz_offset_y), 2.0f);
  EXPECT_EQ(main->GetOwner(), copy);
  EXPECT_EQ(coords->GetOwner(), copy);

  Texmap* copiedDistortion = copy->GetSubTexmap(kSlotDistortion);
  ASSERT_NE(copiedDistortion, nullptr);
  EXPECT_NE(copiedDistortion, distortion);
  EXPECT_EQ(copy->GetSubTexmap(kSlotStrength), nullptr);
  ASSERT_NE(copy->GetSubTexmap(kSlotDistorted), nullptr);
  EXPECT_NE(copy->GetSubTexmap(kSlotDistorted), map->GetSubTexmap(kSlotDistorted));
  EXPECT_EQ(main->GetTexmap(p_map1), copiedDistortion);

  Update();
  Interval valid = FOREVER;
  copy->Update(0, valid);
  // Real-world channel coordinates (0.25, 0.5, 0) + offset (0, 2, 0) + 0.25 x (0.5, 0, 0).
  sc.SetUVW(1, Point3(0.25f, 0.5f, 0.0f));
  const Point3 expected(0.375f, 2.5f, 0.0f);
  EXPECT_EQ(map->EvalNormalPerturb(sc), expected);
  EXPECT_EQ(copy->EvalNormalPerturb(sc), expected);
}

}  // namespace
