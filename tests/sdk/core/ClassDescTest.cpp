/*
 * Checks how a class descriptor collects its block descriptors, builds instances with their
 * automatic blocks, is found through the class factory and passes refresh requests to the user
 * interface. The descriptor and its two block descriptors are namespace-scope objects that the
 * tests share, and the blocks attach themselves to the descriptor as they are constructed.
 * Creation runs from the descriptor's Create into the map's constructor, which asks the same
 * descriptor for its blocks and receives them through SetReference. After each test the fixture
 * unregisters the descriptor and expects no map to be left alive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sdk/ClassDesc.h"
#include "sdk/CoreInterface.h"
#include "sdk/ParamBlock2.h"
#include "tests/sdk/core/CoreTestObjects.h"

namespace {

constexpr Class_ID kSampleClassID(0x1234, 0x5678);

// A map class with two blocks: block 0 made with every instance (reference 0), block 1 not.
class SampleMap : public TestMap {
 public:
  // Defined further down, because its body needs sampleDesc, while the class of sampleDesc needs
  // this class complete for Create.
  SampleMap();

  // The extra block names reference 1, which lies outside this count: GetReference answers null
  // for it and SetReference ignores it.
  int NumRefs() override { return 1; }
  ReferenceTarget* GetReference(int i) override { return i == 0 ? block_ : nullptr; }
  void SetReference(int i, ReferenceTarget* target) override {
    // The cast is unchecked, so whatever is put into slot 0 must be a parameter block or null.
    if (i == 0) block_ = static_cast<IParamBlock2*>(target);
  }
  Class_ID ClassID() override { return kSampleClassID; }

  IParamBlock2* Block() const { return block_; }

 private:
  // Its initialiser runs before the constructor body, so it does not overwrite the block that
  // MakeAutoParamBlocks delivers there.
  IParamBlock2* block_ = nullptr;
};

class SampleMapClassDesc : public ClassDesc2 {
 public:
  bool IsPublic() override { return true; }
  Animatable* Create(bool) override { return new SampleMap; }
  const char* ClassName() override { return "Sample"; }
  SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }
  Class_ID ClassID() override { return kSampleClassID; }
  const char* Category() override { return TEXMAP_CAT_3D; }
};

// Must stay above the block descriptors: objects in one source file are constructed in order of
// definition, and both blocks register with this one.
SampleMapClassDesc sampleDesc;
ParamBlockDesc2 sampleMainBlock(
    {.id = 0, .name = "params", .ref = 0, .flags = BLOCK_AUTO_CONSTRUCT | BLOCK_AUTO_UI},
    &sampleDesc, {{.id = 1, .name = "size", .type = ParamType::Float, .def = 25}});
ParamBlockDesc2 sampleExtraBlock({.id = 1, .name = "extra", .ref = 1}, &sampleDesc, {});

// In the constructor body the object is already a SampleMap, so a virtual SetReference call lands
// in the override above. From a base class constructor it would not.
SampleMap::SampleMap() { sampleDesc.MakeAutoParamBlocks(this); }

// A second descriptor claiming the same class.
class ImpostorClassDesc : public SampleMapClassDesc {
  // Only the name differs. Both ids are inherited, which makes the two descriptors collide in the
  // factory.
  const char* ClassName() override { return "Impostor"; }
};

// Records what the descriptors ask of the user interface.
class RecordingUI : public ClassDescUI {
 public:
  struct Refresh {
    ClassDesc2* cd;
    ParamBlockDesc2* pbd;
    ParamID id;
  };
  // Kept in order of arrival, so a test can match each entry to the call that caused it.
  std::vector<Refresh> refreshes;

  ParamDlg* CreateParamDlgs(ClassDesc2&, HWND, IMtlParams*, ReferenceTarget*) override {
    return nullptr;
  }
  IParamMap2* GetParamMap(ClassDesc2&, ParamBlockDesc2*) override { return nullptr; }
  void SetUserDlgProc(ClassDesc2&, ParamBlockDesc2*, ParamMap2UserDlgProc*) override {}
  void InvalidateUI(ClassDesc2& cd, ParamBlockDesc2* pbd, ParamID id, int) override {
    refreshes.push_back({&cd, pbd, id});
  }
};

class ClassDescTest : public ::testing::Test {
 protected:
  // The counter is static, so it is reset here to keep a leak in one test from failing the next.
  void SetUp() override { TestMap::alive = 0; }
  void TearDown() override {
    // Runs after tests that never registered the descriptor too. A registration left behind would
    // break the factory test, which first expects to find nothing.
    GetCOREInterface()->GetClassFactory().Unregister(&sampleDesc);
    EXPECT_EQ(TestMap::alive, 0);
  }
};

TEST_F(ClassDescTest, BlocksRegisterWithTheirDescriptorInOrder) {
  ASSERT_EQ(sampleDesc.NumParamBlockDescs(), 2);
  EXPECT_EQ(sampleDesc.GetParamBlockDesc(0), &sampleMainBlock);
  EXPECT_EQ(sampleDesc.GetParamBlockDesc(1), &sampleExtraBlock);
  EXPECT_EQ(sampleDesc.GetParamBlockDesc(2), nullptr);
  EXPECT_EQ(sampleDesc.GetParamBlockDescByID(1), &sampleExtraBlock);
  EXPECT_EQ(sampleDesc.GetParamBlockDescByID(7), nullptr);
}

TEST_F(ClassDescTest, NewInstanceGetsItsAutomaticBlocks) {
  auto* map = static_cast<SampleMap*>(sampleDesc.Create(false));
  // Taken before the first assertion, because a failing ASSERT returns at once and the map must
  // still be released for the count in TearDown.
  ReferenceHolder keep(map);
  ASSERT_NE(map->Block(), nullptr);
  EXPECT_EQ(map->Block()->GetDesc(), &sampleMainBlock);
  EXPECT_EQ(map->Block()->GetOwner(), map);
  EXPECT_FLOAT_EQ(map->Block()->GetFloat(1), 25.0f);
}

TEST_F(ClassDescTest, FactoryCreatesRegisteredClassesOnly) {
  ClassFactory& factory = GetCOREInterface()->GetClassFactory();
  EXPECT_EQ(GetCOREInterface()->CreateInstance(TEXMAP_CLASS_ID, kSampleClassID), nullptr);

  ASSERT_TRUE(factory.Register(&sampleDesc));
  EXPECT_EQ(factory.Find(TEXMAP_CLASS_ID, kSampleClassID), &sampleDesc);
  Animatable* made = GetCOREInterface()->CreateInstance(TEXMAP_CLASS_ID, kSampleClassID);
  // Gives null both when nothing was created and when the object is of another class, so one
  // assertion covers both.
  auto* map = dynamic_cast<SampleMap*>(made);
  ASSERT_NE(map, nullptr);
  ReferenceHolder keep(map);
  EXPECT_EQ(map->ClassID(), kSampleClassID);

  // The same ids under another super-class are another class.
  EXPECT_EQ(factory.CreateInstance(REF_TARGET_CLASS_ID, kSampleClassID), nullptr);
  ImpostorClassDesc impostor;
  // The first descriptor keeps its place, as the lookup after this shows.
  EXPECT_FALSE(factory.Register(&impostor));
  EXPECT_EQ(factory.Find(TEXMAP_CLASS_ID, kSampleClassID), &sampleDesc);
}

TEST_F(ClassDescTest, InvalidateUIReachesTheInstalledInterface) {
  // Without an interface installed nothing happens.
  sampleMainBlock.InvalidateUI(1);

  RecordingUI ui;
  ClassDescUI* previous = SetClassDescUI(&ui);
  sampleMainBlock.InvalidateUI(1);
  sampleDesc.InvalidateUI(&sampleExtraBlock, 5);
  // Put back before the assertions, so that a failing ASSERT cannot leave the core pointing at the
  // local ui.
  SetClassDescUI(previous);

  ASSERT_EQ(ui.refreshes.size(), 2u);
  EXPECT_EQ(ui.refreshes[0].cd, &sampleDesc);
  EXPECT_EQ(ui.refreshes[0].pbd, &sampleMainBlock);
  EXPECT_EQ(ui.refreshes[0].id, 1);
  EXPECT_EQ(ui.refreshes[1].pbd, &sampleExtraBlock);
  EXPECT_EQ(ui.refreshes[1].id, 5);
  EXPECT_EQ(sampleDesc.CreateParamDlgs(nullptr, nullptr, nullptr), nullptr);
}

TEST(ClassIdTest, ComparesBothParts) {
  EXPECT_EQ(Class_ID(1, 2), Class_ID(1, 2));
  EXPECT_NE(Class_ID(1, 2), Class_ID(2, 1));
  // The first part decides: 1 is below 2, although 9 is above 0.
  EXPECT_LT(Class_ID(1, 9), Class_ID(2, 0));
  EXPECT_EQ(Class_ID(0x2a5e5975, 0x7bb5823e).PartA(), 0x2a5e5975u);
  EXPECT_EQ(Class_ID(0x2a5e5975, 0x7bb5823e).PartB(), 0x7bb5823eu);
}

}  // namespace
