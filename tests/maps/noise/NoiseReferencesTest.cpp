/*
 * Checks how the noise map numbers its parts: references, sub-animations, parameter blocks and
 * sub-map slots, and how these numberings line up. The slots fill references 2 to 19, between the
 * first two blocks and the remaining parts. The last test counts how often a viewport texture
 * handle is made, to tell which parameter changes discard it.
 */
#include <gtest/gtest.h>

#include <string>

#include "sdk/CurveControl.h"
#include "sdk/TextureOutput.h"
#include "tests/maps/noise/FixedMap.h"
#include "tests/maps/noise/NoiseFixture.h"

namespace {

using namespace noisetest;

using NoiseReferencesTest = NoiseFixture;

TEST_F(NoiseReferencesTest, TwentyFourReferencesWithTheirNames) {
  ASSERT_EQ(map->NumRefs(), 24);
  ASSERT_EQ(map->NumSubs(), 24);
  struct Named {
    int ref;
    const char* name;
  };
  const Named named[] = {{0, "Coordinates"},  {1, "Parameters"},     {20, "Output"},
                         {21, "Curve param"}, {22, "Curve control"}, {23, "Map parameters"}};
  for (const Named& n : named) {
    EXPECT_EQ(map->SubAnimName(n.ref), n.name) << n.ref;
    EXPECT_EQ(map->SubAnim(n.ref), map->GetReference(n.ref)) << n.ref;
  }
  EXPECT_EQ(map->GetReference(0), Coords());
  EXPECT_EQ(map->GetReference(1), Main());
  EXPECT_EQ(map->GetReference(21), Curve());
  EXPECT_EQ(map->GetReference(23), ParamMaps());
  EXPECT_NE(dynamic_cast<TextureOutput*>(map->GetReference(20)), nullptr);
  EXPECT_NE(dynamic_cast<ICurveCtl*>(map->GetReference(22)), nullptr);
  // These are the eighteen slots, which are empty in a new map.
  for (int ref = 2; ref < 20; ++ref) EXPECT_EQ(map->GetReference(ref), nullptr) << ref;
}

TEST_F(NoiseReferencesTest, BlocksByIndexAndById) {
  ASSERT_EQ(map->NumParamBlocks(), 4);
  // Index and ID differ: index 0 gives the block with ID 1, and index 3 the one with ID 0. The two
  // lookups can't be swapped.
  const BlockID byIndex[] = {1, 2, 3, 0};
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(map->GetParamBlock(i), nullptr);
    EXPECT_EQ(map->GetParamBlock(i)->ID(), byIndex[i]);
    EXPECT_EQ(map->GetParamBlockByID(i)->ID(), i);
  }
  EXPECT_EQ(map->GetParamBlockByID(4), nullptr);
}

TEST_F(NoiseReferencesTest, EighteenSlotsNamedAndHeldInReferenceSlotPlusTwo) {
  const char* const names[] = {"Color 1", "Color 2", "Distortion map", "Distortion strength map",
                               "Map1",    "Map2",    "Map3",           "Map4",
                               "Map5",    "Map6",    "Map7",           "Map8",
                               "Map9",    "Map10",   "Map11",          "Map12",
                               "Map13",   "Map14"};
  ASSERT_EQ(map->NumSubTexmaps(), 18);
  // The parameter that shows each slot: main block for slots 0 to 3, map block after.
  struct Shown {
    BlockID block;
    ParamID param;
  };
  // Slots 0 to 3 do not follow the parameter order: the colours are parameters 22 and 23, the
  // distortion maps 8 and 9.
  const Shown shown[] = {{1, 22}, {1, 23}, {1, 8}, {1, 9}};
  for (int slot = 0; slot < 18; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(map->GetSubTexmapSlotName(slot), names[slot]);
    EXPECT_TRUE(map->SubTexmapOn(slot));
    // A new map for each slot, so that a lookup returning another slot's map fails.
    auto* sub = new FixedMap(0.5f);
    sub->SetName("sub");
    map->SetSubTexmap(slot, sub);
    EXPECT_EQ(map->GetSubTexmap(slot), sub);
    EXPECT_EQ(map->GetReference(slot + 2), sub);
    // An assigned map's name follows the slot name, as in "Distortion map: sub" for slot 2.
    EXPECT_EQ(map->SubAnimName(slot + 2), std::string(names[slot]) + ": sub");
    // From slot 4 on, the parameter ID is the slot less 4, so slot 17 is parameter 13 of block 3.
    const Shown where = slot < 4 ? shown[slot] : Shown{3, static_cast<ParamID>(slot - 4)};
    EXPECT_EQ(map->Block(where.block)->GetTexmap(where.param), sub);
  }
}

// Only changes of the main, curve and coordinate blocks discard the viewport texture.
TEST_F(NoiseReferencesTest, MapParameterChangesKeepTheViewportTexture) {
  class Maker : public TexHandleMaker {
   public:
    int Size() override { return 2; }
    // Each call raises the count, so an unchanged count means the map has reused its handle.
    TexHandle* CreateHandle(const ViewportImage&) override {
      class Handle : public TexHandle {
       public:
        explicit Handle(int n) : n_(n) {}
        uintptr_t GetHandle() override { return static_cast<uintptr_t>(n_); }
        // Handles come from new and delete themselves here, so they must not be created on the
        // stack.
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
  ParamMaps()->SetValue(ParamMapEnabledID(3), 0, false);
  map->GetActiveTexHandle(0, maker);
  EXPECT_EQ(maker.made, 1);
  Main()->SetValue(p_size, 0, 30.0f);
  map->GetActiveTexHandle(0, maker);
  EXPECT_EQ(maker.made, 2);
}

}  // namespace
