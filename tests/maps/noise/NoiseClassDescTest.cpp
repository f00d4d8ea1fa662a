/*
 * Checks the noise map's class descriptor: the fixed answers it gives about itself, its class
 * name's dependence on the attached module, and the maps it creates directly or through the core's
 * class factory. The attached module is shared between the tests. Each one therefore attaches the
 * library itself before it relies on the strings.
 */
#include <gtest/gtest.h>

#include "maps/LibraryModule.h"
#include "sdk/CoreInterface.h"
#include "tests/maps/noise/NoiseFixture.h"

namespace {

using namespace noisetest;

TEST(NoiseClassDesc, AnswersItsClassIdentity) {
  AttachLibrary();
  ZelkanNoiseClassDesc* cd = GetZelkanNoiseDesc();
  EXPECT_EQ(cd, GetZelkanNoiseDesc());
  EXPECT_TRUE(cd->IsPublic());
  EXPECT_STREQ(cd->ClassName(), "ZelkanNoise");
  EXPECT_STREQ(cd->InternalName(), "ZelkanNoise");
  EXPECT_EQ(cd->ClassID(), Class_ID(0x2a5e5975, 0x7bb5823e));
  EXPECT_EQ(cd->SuperClassID(), 0xC10u);
  EXPECT_EQ(cd->Category(), TEXMAP_CAT_3D);
  EXPECT_EQ(cd->HInstance(), Module());
  EXPECT_EQ(cd->BeginCreate(nullptr), 0);
  EXPECT_EQ(cd->EndCreate(nullptr), 0);
  EXPECT_TRUE(cd->OkToCreate(nullptr));
}

TEST(NoiseClassDesc, ClassNameNeedsTheLibraryStrings) {
  AttachLibraryModule(nullptr);
  EXPECT_EQ(GetZelkanNoiseDesc()->ClassName(), nullptr);
  // Attaching again brings the name back, so the name is looked up at each call and a null answer
  // is not kept.
  AttachLibrary();
  EXPECT_STREQ(GetZelkanNoiseDesc()->ClassName(), "ZelkanNoise");
}

TEST(NoiseClassDesc, FactoryCreatesNoiseMapsWhetherOrNotLoading) {
  AttachLibrary();
  ClassDesc2* cd = GetZelkanNoiseDesc();
  ClassFactory& factory = GetCOREInterface()->GetClassFactory();
  // Registers the descriptor if Find has no entry, so the test works whether or not it was
  // registered earlier.
  if (!factory.Find(TEXMAP_CLASS_ID, cd->ClassID())) {
    ASSERT_TRUE(factory.Register(cd));
  }
  for (bool loading : {false, true}) {
    ReferenceHolder holder(dynamic_cast<ReferenceTarget*>(cd->Create(loading)));
    auto* map = dynamic_cast<ZelkanNoise*>(holder.Get());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->ClassID(), cd->ClassID());
    EXPECT_EQ(map->GetClassName(), "ZelkanNoise");
  }
  ReferenceHolder made(dynamic_cast<ReferenceTarget*>(
      GetCOREInterface()->CreateInstance(TEXMAP_CLASS_ID, cd->ClassID())));
  auto* map = dynamic_cast<ZelkanNoise*>(made.Get());
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->Block(kMainBlock)->GetFloat(p_size), 25.0f);
}

}  // namespace
