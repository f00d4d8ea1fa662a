#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLineRun.h"
#include "ScratchDirectory.h"
#include "host/core/Warnings.h"

// Scenes the host takes, with a word: the command succeeds and warns once, naming the file, the
// JSON path and what it made of the value; or it says nothing for a scene that reads as written.
namespace {

// A tile map with the given style and pattern text.
std::string tileMap(const std::string& style, const std::string& pattern) {
  return R"({"class": "ZelkanTile", "blocks": {"params": {"style": )" + style +
         R"(, "pattern": ")" + pattern + R"("}}})";
}

// A scene of that map alone.
std::string tileWith(const std::string& style, const std::string& pattern) {
  return R"({"map": )" + tileMap(style, pattern) + "}";
}

struct WarningCase {
  const char* name;
  std::string scene;
  const char* warning;  // the one warning, "@" standing for the scratch directory; "" for none
};

void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }

class SceneWarning : public testing::TestWithParam<WarningCase> {};

TEST_P(SceneWarning, WarnsOnceAndStillWrites) {
  ScratchDirectory dir;
  dir.writeFile("scene.json", GetParam().scene);
  std::vector<std::string> warnings;
  const auto previous =
      zelkan::host::setWarningSink([&](const std::string& w) { warnings.push_back(w); });
  const RunResult r =
      run(inDirectory({"-q", "bake", "@/scene.json", "-o", "@/o.png", "--size", "4"}, dir.path()));
  zelkan::host::setWarningSink(previous);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(dir.names(), (std::set<std::string>{"scene.json", "o.png"}));
  std::vector<std::string> expected;
  if (*GetParam().warning != '\0') {
    expected.push_back(inDirectory({GetParam().warning}, dir.path())[0]);
  }
  EXPECT_EQ(warnings, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneWarning,
    testing::Values(
        WarningCase{"PatternLetters", tileWith("0", "0,1,abc"),
                    "@/scene.json: $.map.blocks.params.pattern: character 5: 'abc' is no number "
                    "and reads as 0"},
        WarningCase{"PatternNan",
                    tileWith(R"x("Custom (See the text field below)")x", "0,1,1/.5,.5,nan"),
                    "@/scene.json: $.map.blocks.params.pattern: character 13: 'nan' is no number "
                    "and reads as 0"},
        WarningCase{"PatternOfSeparators", tileWith("0", "///"),
                    "@/scene.json: $.map.blocks.params.pattern: character 1: holds no row, only "
                    "separators: every point lies in the gap"},
        WarningCase{"PatternBelowAnotherMap",
                    R"({"map": {"class": "ZelkanNoise", "blocks": {"params": {"map1": )" +
                        tileMap("0", "0,1,1/0,1") + "}}}}",
                    "@/scene.json: $.map.blocks.params.map1.blocks.params.pattern: character 7: "
                    "row 2 has 2 fields, fewer than the three (offset, height, width) a row "
                    "needs: the pattern ends before it"},
        // The text is not used by a named bond, nor wrong when it reads as written.
        WarningCase{"PatternOfANamedBond", tileWith(R"("Stack Bond")", "0,1,abc"), ""},
        WarningCase{"PatternAsWritten", tileWith("0", " 0, 1, 1 / 0.5, 1, 1 /"), ""},
        // A warning shows control characters of a name escaped.
        WarningCase{"NameWithControlBytes",
                    R"({"map": {"class": "Bitmap", "name": "\u001b]0;title\u0007",
                        "blocks": {"bitmap": {"fileName": "absent.png"}}}})",
                    R"(bitmap map '\u001b]0;title\u0007': @/absent.png: cannot open: No such file )"
                    "or directory"}),
    [](const testing::TestParamInfo<WarningCase>& info) { return info.param.name; });

}  // namespace
