/*
 * Compares each map class's descriptor with the identity in its row and creates maps through it:
 * directly, through the core interface and through the class factory. Names come from the
 * library's module and strings, which one test detaches and attaches again. The factory is shared,
 * so the test that registers a class there also takes it out.
 */
#include <gtest/gtest.h>

#include "maps/LibraryModule.h"
#include "sdk/ClassDesc.h"
#include "sdk/CoreInterface.h"
#include "sdk/StringTable.h"
#include "tests/maps/classes/MapClassTest.h"
#include "tests/maps/classes/ParamValues.h"

namespace {

using namespace mapclasses;

using DescriptorTest = MapClassTest;

Class_ID IdOf(const ClassRow& identity) { return Class_ID(identity.classIdA, identity.classIdB); }

TEST_P(DescriptorTest, AnswersItsClassIdentity) {
  ClassDesc2* cd = row.descriptor();
  const ClassRow& identity = row.identity;
  // Asking twice must give the same descriptor, since it is compared by address elsewhere.
  EXPECT_EQ(cd, row.descriptor());
  EXPECT_TRUE(cd->IsPublic());
  EXPECT_STREQ(cd->ClassName(), identity.className);
  EXPECT_STREQ(cd->InternalName(), identity.internalName);
  EXPECT_EQ(cd->ClassID(), IdOf(identity));
  EXPECT_EQ(cd->SuperClassID(), kTexmapSuperClass);
  EXPECT_EQ(cd->Category(), identity.composite ? TEXMAP_CAT_COMP : TEXMAP_CAT_3D);
  EXPECT_EQ(cd->HInstance(), row.module());
  EXPECT_EQ(cd->BeginCreate(nullptr), 0);
  EXPECT_EQ(cd->EndCreate(nullptr), 0);
  EXPECT_TRUE(cd->OkToCreate(nullptr));
}

// The class name is the library's string: without the library's module, or without its
// strings, there is none.
TEST_P(DescriptorTest, ClassNameNeedsTheLibraryStrings) {
  // Takes away one source at a time. The attach between the two steps brings the name back, so the
  // second null can only come from the missing strings; the last attach leaves the library whole
  // again.
  AttachLibraryModule(nullptr);
  EXPECT_EQ(row.descriptor()->ClassName(), nullptr);
  row.attach();
  EXPECT_STREQ(row.descriptor()->ClassName(), row.identity.className);
  UnregisterModuleStrings(row.module());
  EXPECT_EQ(row.descriptor()->ClassName(), nullptr);
  row.attach();
  EXPECT_STREQ(row.descriptor()->ClassName(), row.identity.className);
}

TEST_P(DescriptorTest, FactoryCreatesMapsOfTheClassWhetherOrNotLoading) {
  ClassDesc2* cd = row.descriptor();
  ClassFactory& factory = GetCOREInterface()->GetClassFactory();
  // The class may already be registered; then that entry is used and left in place at the end.
  const bool registeredHere = factory.Find(TEXMAP_CLASS_ID, cd->ClassID()) == nullptr;
  if (registeredHere) {
    ASSERT_TRUE(factory.Register(cd));
  }
  EXPECT_EQ(factory.Find(TEXMAP_CLASS_ID, IdOf(row.identity)), cd);
  for (bool loading : {false, true}) {
    SCOPED_TRACE(loading);
    // The holder owns the new map for one round, so each is let go before the next is created.
    ReferenceHolder made(dynamic_cast<ReferenceTarget*>(cd->Create(loading)));
    ASSERT_TRUE(row.isClass(made.Get()));
    EXPECT_EQ(made.Get()->ClassID(), cd->ClassID());
    EXPECT_EQ(made.Get()->GetClassName(), row.identity.className);
  }
  // CreateInstance looks the class up by id, so this needs the registration above.
  ReferenceHolder byCore(dynamic_cast<ReferenceTarget*>(
      GetCOREInterface()->CreateInstance(TEXMAP_CLASS_ID, cd->ClassID())));
  ASSERT_TRUE(row.isClass(byCore.Get()));
  // A map made this way must start with the row's new map value.
  ExpectHolds(*dynamic_cast<Texmap*>(byCore.Get()), row.newMapValue);
  ReferenceHolder byFactory(
      dynamic_cast<ReferenceTarget*>(factory.CreateInstance(TEXMAP_CLASS_ID, IdOf(row.identity))));
  EXPECT_TRUE(row.isClass(byFactory.Get()));
  // Removes only what this test added, leaving the factory as it was found.
  if (registeredHere) factory.Unregister(cd);
}

INSTANTIATE_FOR_EVERY_MAP_CLASS(DescriptorTest);

}  // namespace
