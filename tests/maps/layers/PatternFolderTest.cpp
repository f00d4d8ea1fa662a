#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/SourceIncludes.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(ZELKAN_SOURCE_DIR);

// The SDK headers a pattern file may use: value types and the host's generator, no class of the
// host's objects.
const std::set<std::string> kAllowedSdk = {"sdk/Point2.h", "sdk/Point3.h", "sdk/Matrix3.h",
                                           "sdk/Color.h", "sdk/Random.h"};

bool IsSourceFile(const fs::path& path) {
  return path.extension() == ".h" || path.extension() == ".cpp";
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

// Whether a pattern file may include path: the standard library, the noise library, the SDK's
// value types and other pattern files, but nothing of the SDK's objects, the shading layer, the
// resources, the host, the plug-in or a map's shell.
bool PatternMayInclude(const std::string& path) {
  if (StartsWith(path, "sdk/")) return kAllowedSdk.count(path) != 0;
  for (const char* layer : {"shading/", "resources/", "host/", "plugin/"}) {
    if (StartsWith(path, layer)) return false;
  }
  if (StartsWith(path, "maps/")) {
    static const std::regex patternFile(R"(^maps/[^/]+/pattern/[^/]+$)");
    return std::regex_match(path, patternFile);
  }
  return true;
}

TEST(PatternFolder, IncludeRule) {
  struct Case {
    const char* include;
    bool allowed;
  };
  const Case cases[] = {
      {"cmath", true},
      {"noise/NoiseLib.h", true},
      {"sdk/Point3.h", true},
      {"sdk/Random.h", true},
      {"sdk/ShadeContext.h", false},
      {"sdk/WinTypes.h", false},
      {"shading/ZelkanSC.h", false},
      {"resources/TileStrings.h", false},
      {"host/scene/Scene.h", false},
      {"plugin/Module.h", false},
      {"maps/tile/pattern/TileEval.h", true},
      {"maps/tile/TileIds.h", false},
      {"maps/LibraryModule.h", false},
      {"maps/tile/pattern/sub/Deeper.h", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PatternMayInclude(c.include), c.allowed) << c.include;
  }
}

// The classes the SDK declares outside its value-type headers: the host's objects, which a
// pattern file must not even name.
std::set<std::string> SdkObjectClasses() {
  static const std::regex declaration(R"(^\s*(?:class|struct)\s+(\w+)\b)");
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(kSource / "sdk")) {
    const fs::path& path = entry.path();
    if (path.extension() != ".h" || kAllowedSdk.count("sdk/" + path.filename().string())) continue;
    std::ifstream in(path);
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
      if (std::regex_search(line, match, declaration)) names.insert(match[1]);
    }
  }
  return names;
}

std::vector<fs::path> PatternFiles() {
  std::vector<fs::path> files;
  for (const fs::directory_entry& map : fs::directory_iterator(kSource / "maps")) {
    const fs::path folder = map.path() / "pattern";
    if (!map.is_directory() || !fs::is_directory(folder)) continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      if (IsSourceFile(entry.path())) files.push_back(entry.path());
    }
  }
  return files;
}

// Every include of every pattern file, and of the project headers those include in turn, keeps
// the rule, so the kernels build without the shell.
TEST(PatternFolder, PatternFilesIncludeNothingOfTheShell) {
  const std::vector<fs::path> files = PatternFiles();
  ASSERT_FALSE(files.empty()) << "no pattern folder found below " << kSource / "maps";
  for (const fs::path& file : files) {
    const std::string name = fs::relative(file, kSource).string();
    // Each include to look at, with the header of ours that brings it in ("" for the file's own).
    std::vector<std::pair<std::string, std::string>> pending;
    for (const std::string& included : IncludesOf(file)) pending.emplace_back(included, "");
    std::set<std::string> seen;
    while (!pending.empty()) {
      const auto [included, through] = pending.back();
      pending.pop_back();
      if (!seen.insert(included).second) continue;
      if (!PatternMayInclude(included)) {
        ADD_FAILURE() << name << " includes " << included
                      << (through.empty() ? "" : " through " + through);
      } else if (fs::is_regular_file(kSource / included)) {
        for (const std::string& next : IncludesOf(kSource / included)) {
          pending.emplace_back(next, through.empty() ? included : through);
        }
      }
    }
  }
}

TEST(PatternFolder, PatternFilesDeclareNoSdkClass) {
  const std::set<std::string> sdkClasses = SdkObjectClasses();
  ASSERT_TRUE(sdkClasses.count("Texmap") && sdkClasses.count("ShadeContext"));
  static const std::regex forward(R"(^\s*(?:class|struct)\s+(\w+)\s*;)");
  for (const fs::path& file : PatternFiles()) {
    std::ifstream in(file);
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
      if (std::regex_search(line, match, forward)) {
        EXPECT_EQ(sdkClasses.count(match[1]), 0u)
            << fs::relative(file, kSource).string() << " declares " << match[1];
      }
    }
  }
}

}  // namespace
