#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/SourceIncludes.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSdk = fs::path(ZELKAN_SOURCE_DIR) / "sdk";

// The include reading sees the includes of a file whose includes are known.
TEST(SdkLayer, IncludesAreReadFromTheSource) {
  const std::vector<std::string> included = IncludesOf(kSdk / "DialogLayouts.h");
  EXPECT_EQ(included, (std::vector<std::string>{"span", "sdk/DialogLayout.h", "sdk/ResourceList.h",
                                                "sdk/WinTypes.h"}));
}

// The SDK stand-in is the host's: it reads the plug-ins' resource data only through what that
// data registers, and includes nothing of resources/.
TEST(SdkLayer, NoSdkFileIncludesResources) {
  int files = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSdk)) {
    const fs::path& path = entry.path();
    if (path.extension() != ".h" && path.extension() != ".cpp") continue;
    ++files;
    for (const std::string& included : IncludesOf(path)) {
      EXPECT_NE(included.rfind("resources/", 0), 0u)
          << fs::relative(path, ZELKAN_SOURCE_DIR).string() << " includes " << included;
    }
  }
  EXPECT_GT(files, 0) << "no sources found below " << kSdk;
}

}  // namespace
