/*
 * Loads the plug-in libraries and compares the class descriptors they hand out with the rows of
 * the class table. The test parameter is both the index asked of the library and the index into
 * kEveryClass, so the two must keep the same order. A separate test covers the release library,
 * which has a single class.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sdk/ClassDesc.h"
#include "tests/plugin/ClassTable.h"
#include "tests/plugin/PluginModule.h"

namespace {

class EveryClassTest : public ::testing::TestWithParam<int> {
 protected:
  // Googletest builds a new fixture for each test, so each one opens the library for itself and
  // has to check loaded() in its own body.
  PluginModule library{kNoiseEveryClassLibrary};

  ClassDesc2* descriptor() { return library.classDesc(GetParam()); }
  const ClassRow& row() { return kEveryClass[static_cast<size_t>(GetParam())]; }
};

TEST(EveryClassLibrary, CountsItsDirectory) {
  PluginModule library{kNoiseEveryClassLibrary};
  ASSERT_TRUE(library.loaded());
  EXPECT_EQ(library.numberClasses(), static_cast<int>(kEveryClass.size()));
  // The count is the first index past the end; it and -1 must both give null.
  EXPECT_EQ(library.classDesc(library.numberClasses()), nullptr);
  EXPECT_EQ(library.classDesc(-1), nullptr);
}

TEST_P(EveryClassTest, AnswersTheRowOfItsClass) {
  ASSERT_TRUE(library.loaded());
  ClassDesc2* cd = descriptor();
  ASSERT_NE(cd, nullptr);
  ASSERT_NE(cd->ClassName(), nullptr);
  EXPECT_STREQ(cd->ClassName(), row().className);
  EXPECT_STREQ(cd->InternalName(), row().internalName);
  EXPECT_EQ(cd->ClassID(), Class_ID(row().classIdA, row().classIdB));
  EXPECT_EQ(cd->SuperClassID(), kTexmapSuperClass);
  // The host's own category text, not a copy of it.
  EXPECT_EQ(cd->Category(), row().composite ? TEXMAP_CAT_COMP : TEXMAP_CAT_3D);
}

TEST_P(EveryClassTest, AnswersTheHostDefaultsOfEveryDescriptor) {
  ASSERT_TRUE(library.loaded());
  ClassDesc2* cd = descriptor();
  ASSERT_NE(cd, nullptr);
  EXPECT_TRUE(cd->IsPublic());
  EXPECT_EQ(cd->BeginCreate(nullptr), 0);
  EXPECT_EQ(cd->EndCreate(nullptr), 0);
  EXPECT_TRUE(cd->OkToCreate(nullptr));
}

TEST_P(EveryClassTest, IsOneObjectOnEveryCall) {
  ASSERT_TRUE(library.loaded());
  ClassDesc2* first = descriptor();
  EXPECT_EQ(library.classDesc(GetParam()), first);
  EXPECT_EQ(library.classDesc(GetParam()), first);
}

TEST_P(EveryClassTest, AnswersTheLibrarysModuleHandle) {
  ASSERT_TRUE(library.loaded());
  ClassDesc2* cd = descriptor();
  ASSERT_NE(cd, nullptr);
  EXPECT_NE(cd->HInstance(), nullptr);
  EXPECT_EQ(cd->HInstance(), library.classDesc(0)->HInstance());
  Dl_info info{};
  // dladdr() finds the loaded module that contains the address of the library's own function. It
  // returns 0 on failure, which would leave info empty, hence the ASSERT before dli_fbase is
  // compared as the expected handle.
  ASSERT_NE(dladdr(reinterpret_cast<void*>(library.numberClasses), &info), 0);
  EXPECT_EQ(cd->HInstance(), info.dli_fbase);
}

// The end of Range is exclusive, so the indices run from 0 to the last row.
INSTANTIATE_TEST_SUITE_P(Rows, EveryClassTest,
                         ::testing::Range(0, static_cast<int>(kEveryClass.size())));

}  // namespace

namespace {

// The release build hands out the multi-texture map alone.
TEST(ReleaseLibrary, HandsOutTheMultiTextureMapAlone) {
  PluginModule library{kNoiseLibrary};
  ASSERT_TRUE(library.loaded());
  EXPECT_EQ(library.numberClasses(), 1);
  ClassDesc2* cd = library.classDesc(0);
  ASSERT_NE(cd, nullptr);
  EXPECT_EQ(library.classDesc(0), cd);
  EXPECT_STREQ(cd->ClassName(), kVarionRow.className);
  EXPECT_EQ(cd->ClassID(), Class_ID(kVarionRow.classIdA, kVarionRow.classIdB));
  EXPECT_EQ(cd->Category(), TEXMAP_CAT_COMP);
  // Index 5 is where the full table holds this same class; here it must give null.
  for (int i : {1, 5, -1}) EXPECT_EQ(library.classDesc(i), nullptr) << "index " << i;
}

}  // namespace
