/*
 * Checks the lookup of texts by module and id, through a loader attached to one module and through
 * a direct copy into a caller's buffer. The fixture registers two tables before each test and
 * removes them afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "sdk/StringTable.h"

namespace {

// Any distinct addresses serve as module handles.
int moduleA;
int moduleB;

// Must stay above kTableA, which keeps a pointer into this string; globals in one file are
// initialised from top to bottom.
const std::string kLong(300, 'x');

const StringResource kTableA[] = {
    {1, "Zelkan's Noise Map"},
    {3, "ZelkanNoise"},
    {4, "Parameters"},
    {9, kLong.c_str()},
};
// Id 4 exists in both tables with different texts, so a lookup in the wrong module shows.
const StringResource kTableB[] = {{4, "Other parameters"}};

class StringTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterModuleStrings(&moduleA, kTableA);
    RegisterModuleStrings(&moduleB, kTableB);
  }
  void TearDown() override {
    UnregisterModuleStrings(&moduleA);
    UnregisterModuleStrings(&moduleB);
  }
};

TEST_F(StringTableTest, LoaderAnswersNullBeforeAttachment) {
  ModuleStrings strings;
  EXPECT_EQ(strings.Module(), nullptr);
  EXPECT_EQ(strings.GetString(1), nullptr);
}

TEST_F(StringTableTest, LoaderReadsItsOwnModulesTable) {
  ModuleStrings a;
  ModuleStrings b;
  a.Attach(&moduleA);
  b.Attach(&moduleB);
  ASSERT_NE(a.GetString(4), nullptr);
  EXPECT_STREQ(a.GetString(4), "Parameters");
  EXPECT_STREQ(b.GetString(4), "Other parameters");
  EXPECT_EQ(b.GetString(3), nullptr);
}

TEST_F(StringTableTest, MissingStringIsNull) {
  ModuleStrings strings;
  strings.Attach(&moduleA);
  EXPECT_EQ(strings.GetString(2), nullptr);
  EXPECT_EQ(strings.GetString(-1), nullptr);
}

TEST_F(StringTableTest, TwoTextsShareOneBuffer) {
  ModuleStrings strings;
  strings.Attach(&moduleA);
  const char* first = strings.GetString(3);
  const char* second = strings.GetString(4);
  // The second lookup overwrites the first text, so a caller must copy a text it wants to keep.
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "Parameters");
}

TEST_F(StringTableTest, LongTextIsCutTo255Characters) {
  ModuleStrings strings;
  strings.Attach(&moduleA);
  const char* text = strings.GetString(9);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::strlen(text), 255u);
  EXPECT_EQ(std::string(text), kLong.substr(0, 255));
}

TEST_F(StringTableTest, LoadModuleStringCopiesIntoTheCallersBuffer) {
  char buffer[8];
  // Eight bytes hold seven characters and the terminator, and the answer is the number of
  // characters copied.
  EXPECT_EQ(LoadModuleString(&moduleA, 3, buffer, sizeof buffer), 7);
  EXPECT_STREQ(buffer, "ZelkanN");
  // Old contents make it visible that a failed lookup empties the buffer.
  std::strcpy(buffer, "stale");
  EXPECT_EQ(LoadModuleString(&moduleA, 2, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(LoadModuleString(nullptr, 3, buffer, sizeof buffer), 0);
}

TEST_F(StringTableTest, UnregisteredModuleHasNoStrings) {
  ModuleStrings strings;
  strings.Attach(&moduleB);
  // TearDown removes moduleB again, so removing a module twice has to be harmless.
  UnregisterModuleStrings(&moduleB);
  EXPECT_EQ(strings.GetString(4), nullptr);
}

}  // namespace
