/*
 * Checks what the ZelkanNoise library answers through its exports, apart from the classes
 * themselves. Each test runs against two builds, the release one and the one with every class, and
 * loads the library afresh through the fixture. The expected description and version are shared by
 * both builds, while the number of classes is read from the library.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/plugin/LibraryAnswers.h"
#include "tests/plugin/PluginModule.h"

namespace {

struct LibraryCase {
  const char* name;
  std::string path;
};

class ZelkanNoiseExportsTest : public ::testing::TestWithParam<LibraryCase> {
 protected:
  // A failed load leaves the entry points null, so each test asserts loaded() before it calls one.
  PluginModule library{GetParam().path};
};

// Whichever classes a build hands out, the rest of its answers are the library's.
TEST_P(ZelkanNoiseExportsTest, DescribesTheLibrary) {
  ASSERT_TRUE(library.loaded());
  ASSERT_NE(library.description(), nullptr);
  EXPECT_STREQ(library.description(), kNoiseLibraryDescription);
}

TEST_P(ZelkanNoiseExportsTest, AnswersTheVersionWordOfRelease14000) {
  ASSERT_TRUE(library.loaded());
  EXPECT_EQ(library.version(), kNoiseLibraryVersion);
}

TEST_P(ZelkanNoiseExportsTest, InitializesAndShutsDownSuccessfully) {
  ASSERT_TRUE(library.loaded());
  // Read before the library is initialized, to be compared with the answer after shutdown.
  const int count = library.numberClasses();
  EXPECT_EQ(library.initialize(), 1);
  EXPECT_EQ(library.shutdown(), 1);
  // Shutting down changes nothing the library answers.
  EXPECT_STREQ(library.description(), kNoiseLibraryDescription);
  EXPECT_EQ(library.numberClasses(), count);
}

TEST_P(ZelkanNoiseExportsTest, AnswersNullPastItsDirectory) {
  ASSERT_TRUE(library.loaded());
  const int count = library.numberClasses();
  // The fixed indices may lie inside a larger directory and are then skipped. With a count of 6,
  // index 5 is skipped and 6, 7, -1 and -1000 are asked for.
  for (int i : {count, count + 1, 5, 6, -1, -1000}) {
    if (i >= 0 && i < count) continue;
    EXPECT_EQ(library.classDesc(i), nullptr) << "index " << i;
  }
}

// The description comes back in the library's one shared string buffer.
TEST_P(ZelkanNoiseExportsTest, DescriptionIsTheSharedBuffer) {
  ASSERT_TRUE(library.loaded());
  const char* first = library.description();
  // This compares addresses, not texts: a second call has to return the same buffer.
  EXPECT_EQ(library.description(), first);
}

INSTANTIATE_TEST_SUITE_P(Builds, ZelkanNoiseExportsTest,
                         ::testing::Values(LibraryCase{"Release", kNoiseLibrary},
                                           LibraryCase{"EveryClass", kNoiseEveryClassLibrary}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
