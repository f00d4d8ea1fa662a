/*
 * Checks how the plug-in libraries behave when loaded twice, closed, loaded again or loaded side
 * by side. Each PluginModule owns one handle, and the tests use its scope to decide when that
 * handle is closed. The library's descriptors and texts may be used only while a handle is open,
 * so what is needed afterwards is copied out first.
 */
#include <gtest/gtest.h>

#include <string>

#include "sdk/ClassDesc.h"
#include "sdk/StringTable.h"
#include "tests/plugin/ClassTable.h"
#include "tests/plugin/PluginModule.h"

namespace {

TEST(Loading, TwiceGivesTheSameLibrary) {
  PluginModule first{kNoiseEveryClassLibrary};
  PluginModule second{kNoiseEveryClassLibrary};
  ASSERT_TRUE(first.loaded());
  ASSERT_TRUE(second.loaded());
  // dlopen gives the same handle for a library that is already loaded and only raises its count,
  // so descriptors and texts are shared too.
  EXPECT_EQ(first.handle(), second.handle());
  EXPECT_EQ(first.classDesc(0), second.classDesc(0));
  EXPECT_EQ(first.description(), second.description());
}

TEST(Loading, ClosingOneOfTwoHandlesKeepsTheLibraryAnswering) {
  PluginModule kept{kNoiseEveryClassLibrary};
  ASSERT_TRUE(kept.loaded());
  { PluginModule other{kNoiseEveryClassLibrary}; }
  // The inner module has closed its handle by now, which takes the count from two to one, so the
  // library stays loaded.
  ASSERT_NE(kept.description(), nullptr);
  EXPECT_STREQ(kept.description(), "Zelkan's Noise Map");
  ASSERT_NE(kept.classDesc(1), nullptr);
  EXPECT_STREQ(kept.classDesc(1)->ClassName(), kWoodRow.className);
}

// The library's texts go away with it, so unloading withdraws its string table; loading it
// again registers the table anew.
TEST(Loading, UnloadingWithdrawsTheStringTable) {
  HINSTANCE module = nullptr;
  {
    PluginModule library{kNoiseEveryClassLibrary};
    ASSERT_TRUE(library.loaded());
    // Kept beyond the block as a mere key for the string lookup; the descriptor it came from goes
    // away with the library.
    module = library.classDesc(0)->HInstance();
    char text[ModuleStrings::kBufferSize];
    ASSERT_GT(LoadModuleString(module, 1, text, sizeof text), 0);
    EXPECT_STREQ(text, "Zelkan's Noise Map");
  }
  char text[ModuleStrings::kBufferSize];
  EXPECT_EQ(LoadModuleString(module, 1, text, sizeof text), 0);
  // The buffer starts uninitialised, so this also shows that a failed lookup writes an empty
  // string.
  EXPECT_STREQ(text, "");

  PluginModule again{kNoiseEveryClassLibrary};
  ASSERT_TRUE(again.loaded());
  ASSERT_NE(again.description(), nullptr);
  EXPECT_STREQ(again.description(), "Zelkan's Noise Map");
  // The reloaded library has to hand out its classes in the order of kEveryClass.
  for (int i = 0; i < again.numberClasses(); ++i) {
    EXPECT_STREQ(again.classDesc(i)->ClassName(), kEveryClass[static_cast<size_t>(i)].className);
  }
}

// Nothing passes between two libraries: each answers its own handle and strings.
TEST(Loading, TwoLibrariesKeepTheirOwnModuleHandles) {
  PluginModule release{kNoiseLibrary};
  PluginModule everyClass{kNoiseEveryClassLibrary};
  ASSERT_TRUE(release.loaded());
  ASSERT_TRUE(everyClass.loaded());
  EXPECT_NE(release.handle(), everyClass.handle());
  EXPECT_NE(release.description(), everyClass.description());
  EXPECT_STREQ(release.description(), "Zelkan's Noise Map");
  EXPECT_STREQ(everyClass.description(), "Zelkan's Noise Map");
}

}  // namespace
