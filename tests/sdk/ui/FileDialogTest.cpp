#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "sdk/FileDialog.h"

namespace {

// The names of an answer, read the way the multi-texture map reads them.
struct ReadAnswer {
  std::string directory;
  std::vector<std::string> names;
};

// Handles both answer forms. For several files, offset 8 in "C:\maps\0a.jpg\0b.jpg\0\0" takes in
// the terminator, so the directory is cut to "C:\maps". For one file, offset 8 in "C:\maps\a.jpg"
// keeps the separator and gives "C:\maps\". The list must end with an empty name, or the loop
// would run past the buffer's contents.
ReadAnswer readAnswer(const char* buffer, WORD offset) {
  ReadAnswer answer;
  answer.directory.assign(buffer, offset);
  answer.directory = answer.directory.c_str();  // the cut ends at a terminator, if any
  for (const char* name = buffer + offset; *name != '\0'; name += std::strlen(name) + 1) {
    answer.names.emplace_back(name);
  }
  return answer;
}

class FileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda captures the fixture, so it must not stay installed after the test; TearDown
    // replaces it. It reads scripted at call time, so a test can change the answer between calls.
    previous = InstallFileChooser([this](const FileDialogRequest& request) {
      requests.push_back(request);
      return scripted;
    });
    // Filler without a zero byte shows whether the buffer was touched, and keeps a missing
    // terminator from being hidden by zeros already there.
    std::memset(buffer, 'x', sizeof buffer);
    dialog.lpstrFile = buffer;
    dialog.nMaxFile = sizeof buffer;
    dialog.lpstrTitle = "Open file(s)";
    // The filter list ends with two zero bytes: the written one closes the pattern and the
    // literal's own closes the list.
    dialog.lpstrFilter = "All files\0*.*\0";
    dialog.Flags = OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST |
                   OFN_HIDEREADONLY;
    dialog.FlagsEx = OFN_EX_NOPLACESBAR;
  }
  void TearDown() override { InstallFileChooser(previous); }

  FileChooser previous;
  // Empty until a test sets it, which stands for a cancelled dialog.
  std::optional<FileSelection> scripted;
  std::vector<FileDialogRequest> requests;
  char buffer[64];
  OPENFILENAMEA dialog;
};

TEST_F(FileDialogTest, SeveralFilesComeAsDirectoryThenNamesEndedByAnEmptyName) {
  scripted = FileSelection{"C:\\maps", {"a.jpg", "b.jpg"}};
  ASSERT_EQ(GetOpenFileNameA(&dialog), TRUE);
  // 21 bytes in all: 8 for the directory with its terminator, 6 for each name with its own, and 1
  // for the empty name at the end.
  const char expected[] = "C:\\maps\0a.jpg\0b.jpg\0";  // and the array's own terminator
  EXPECT_EQ(std::memcmp(buffer, expected, sizeof expected), 0);
  // The offset points at the first name: seven characters of "C:\maps" and one terminator.
  EXPECT_EQ(dialog.nFileOffset, 8);
  const ReadAnswer answer = readAnswer(buffer, dialog.nFileOffset);
  EXPECT_EQ(answer.directory, "C:\\maps");
  EXPECT_EQ(answer.names, (std::vector<std::string>{"a.jpg", "b.jpg"}));
}

TEST_F(FileDialogTest, OneFileComesAsItsFullPath) {
  struct Case {
    const char* directory;
    const char* path;
    const char* cut;
  };
  // A separator is added only when the directory does not end in one, and its kind follows the
  // directory: a backslash for the first path, a slash for the last.
  const Case cases[] = {
      {"C:\\maps", "C:\\maps\\a.jpg", "C:\\maps\\"},
      {"C:\\maps\\", "C:\\maps\\a.jpg", "C:\\maps\\"},
      {"/home/user/maps", "/home/user/maps/a.jpg", "/home/user/maps/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.directory);
    scripted = FileSelection{c.directory, {"a.jpg"}};
    ASSERT_EQ(GetOpenFileNameA(&dialog), TRUE);
    EXPECT_STREQ(buffer, c.path);
    EXPECT_EQ(buffer[std::strlen(c.path) + 1], '\0') << "the list ends with an empty name";
    const ReadAnswer answer = readAnswer(buffer, dialog.nFileOffset);
    EXPECT_EQ(answer.directory, c.cut);
    EXPECT_EQ(answer.names, std::vector<std::string>{"a.jpg"});
  }
}

TEST_F(FileDialogTest, ChooserSeesTitleFiltersAndFlags) {
  scripted = FileSelection{"C:\\maps", {"a.jpg"}};
  GetOpenFileNameA(&dialog);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].title, "Open file(s)");
  ASSERT_EQ(requests[0].filters.size(), 1u);
  EXPECT_EQ(requests[0].filters[0].first, "All files");
  EXPECT_EQ(requests[0].filters[0].second, "*.*");
  EXPECT_NE(requests[0].flags & OFN_ALLOWMULTISELECT, 0u);
  EXPECT_EQ(requests[0].flagsEx, OFN_EX_NOPLACESBAR);
}

TEST_F(FileDialogTest, RefusalsLeaveTheBufferAsItWas) {
  struct Case {
    const char* why;
    std::optional<FileSelection> selection;
    DWORD flags;
    DWORD size;
  };
  // The last case needs the 21 bytes counted in the first test, so a size of 20 is one too small.
  // The buffer itself stays 64 bytes; only the size told to the dialog shrinks.
  const Case cases[] = {
      {"cancelled", std::nullopt, OFN_ALLOWMULTISELECT, 64},
      {"nothing chosen", FileSelection{"C:\\maps", {}}, OFN_ALLOWMULTISELECT, 64},
      {"several without multiple selection", FileSelection{"C:\\m", {"a", "b"}}, 0, 64},
      {"too long for the buffer", FileSelection{"C:\\maps", {"a.jpg", "b.jpg"}},
       OFN_ALLOWMULTISELECT, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    scripted = c.selection;
    dialog.Flags = c.flags;
    dialog.nMaxFile = c.size;
    EXPECT_EQ(GetOpenFileNameA(&dialog), FALSE);
    EXPECT_EQ(buffer[0], 'x');
  }
}

TEST(FileDialog, WithoutAChooserTheDialogCancels) {
  // Installing null removes the chooser and hands back the earlier one, which is restored at the
  // end.
  const FileChooser previous = InstallFileChooser(nullptr);
  char buffer[16] = "untouched";
  OPENFILENAMEA dialog;
  dialog.lpstrFile = buffer;
  dialog.nMaxFile = sizeof buffer;
  EXPECT_EQ(GetOpenFileNameA(&dialog), FALSE);
  EXPECT_STREQ(buffer, "untouched");
  InstallFileChooser(previous);
}

TEST(Shell, OpenVerbGoesToTheInstalledHandler) {
  std::vector<ShellRequest> requests;
  const ShellHandler previous = InstallShellHandler([&](const ShellRequest& request) {
    requests.push_back(request);
    return request.verb == "open";
  });
  const auto done = reinterpret_cast<intptr_t>(
      ShellExecuteA(nullptr, "open", "http://example.invalid/", nullptr, nullptr, 1));
  // As on the platform, the returned handle is really a number: above 32 means success, 32 or less
  // means failure.
  EXPECT_GT(done, 32);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].file, "http://example.invalid/");
  EXPECT_EQ(requests[0].show, 1);
  const auto refused =
      reinterpret_cast<intptr_t>(ShellExecuteA(nullptr, "print", "a.txt", nullptr, nullptr, 1));
  EXPECT_LE(refused, 32);
  // Without a handler even the "open" verb is refused. This also drops the lambda, which refers to
  // the local requests vector.
  InstallShellHandler(nullptr);
  EXPECT_LE(reinterpret_cast<intptr_t>(ShellExecuteA(nullptr, "open", "x", nullptr, nullptr, 1)),
            32);
  InstallShellHandler(previous);
}

}  // namespace
