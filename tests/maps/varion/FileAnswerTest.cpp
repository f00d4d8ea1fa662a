#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maps/varion/FileAnswer.h"

namespace {

using namespace varionmap;

// An answer as the dialog writes it: the text with its zero characters, in a buffer of size
// characters (zero-filled beyond the text).
std::vector<char> Buffer(const std::string& text, size_t size) {
  std::vector<char> buffer(size, '\0');
  std::copy(text.begin(), text.end(), buffer.begin());
  return buffer;
}

// One file: the full path, the names starting at its file name. Several: the directory, then
// each name; the list ends at the first empty name.
TEST(SplitFileAnswerTest, DirectoryAndNames) {
  const struct {
    std::string text;
    size_t offset;
    std::string directory;
    std::vector<std::string> names;
  } cases[] = {
      {std::string("/maps/a.jpg\0\0", 13), 6, "/maps/", {"a.jpg"}},
      {std::string("/maps\0a.jpg\0b.jpg\0\0", 19), 6, "/maps", {"a.jpg", "b.jpg"}},
      {std::string("/\0a\0b\0\0", 7), 2, "/", {"a", "b"}},
      {std::string("/maps\0a.jpg\0\0b.jpg\0\0", 20), 6, "/maps", {"a.jpg"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.directory);
    const std::vector<char> buffer = Buffer(c.text, 64);
    const auto answer = SplitFileAnswer(buffer, c.offset);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->directory, c.directory);
    EXPECT_EQ(answer->names, c.names);
  }
}

// Nothing is read beyond the buffer, and an answer without directory or names is none.
TEST(SplitFileAnswerTest, RefusesAnswersThatDoNotHold) {
  const struct {
    const char* why;
    std::string text;
    size_t size;
    size_t offset;
  } cases[] = {
      {"name runs off the end", std::string("/maps\0abc", 9), 9, 6},
      {"list not ended", std::string("/maps\0a\0", 8), 8, 6},
      {"directory runs off the end", std::string("/maps", 5), 5, 2},
      {"offset beyond the buffer", std::string("/maps\0a\0\0", 9), 9, 9},
      {"offset far beyond", std::string("/maps\0a\0\0", 9), 9, 500},
      {"offset zero", std::string("a.jpg\0\0", 7), 7, 0},
      {"no names", std::string("/maps\0\0", 7), 7, 6},
      {"empty directory", std::string("\0a\0\0", 4), 4, 1},
  };
  for (const auto& c : cases) {
    const std::vector<char> buffer = Buffer(c.text, c.size);
    EXPECT_FALSE(SplitFileAnswer(buffer, c.offset).has_value()) << c.why;
  }
}

// Exactly one separator between directory and name; a path must fit 260 characters with its
// terminator, or it is refused (never cut to another file's name).
TEST(JoinFilePathTest, OneSeparatorAndNoPathBeyondTheBuffer) {
  EXPECT_EQ(JoinFilePath("/maps", "a.jpg"), "/maps/a.jpg");
  EXPECT_EQ(JoinFilePath("/maps/", "a.jpg"), "/maps/a.jpg");
  EXPECT_EQ(JoinFilePath("/", "a.jpg"), "/a.jpg");
  const std::string directory = "/" + std::string(252, 'd');  // 253 characters
  EXPECT_EQ(JoinFilePath(directory, "abcde")->size(), 259u);
  EXPECT_FALSE(JoinFilePath(directory, "abcdef").has_value());
  EXPECT_FALSE(JoinFilePath(std::string(300, 'd'), "a").has_value());
}

}  // namespace
