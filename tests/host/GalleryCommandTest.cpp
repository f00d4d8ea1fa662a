/*
 * Runs the gallery command over a folder of good and failing example scenes and checks the exit
 * status, the error text and the pictures it writes. The fixture lays out the same four scenes for
 * each test, two of which cannot be loaded, so a run ends failing even when its pictures are
 * right.
 */
#include <gtest/gtest.h>

#include "CommandLineRun.h"
#include "ScratchDirectory.h"
#include "host/image/ImageFiles.h"

namespace {

std::string noiseOfSize(int width, int height) {
  return R"({"render": {"size": [)" + std::to_string(width) + ", " + std::to_string(height) +
         R"(]}, "map": {"class": "ZelkanNoise"}})";
}

class Gallery : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(dir / "examples");
    dir.writeFile("examples/a-wide.json", noiseOfSize(12, 8));
    // Valid JSON with an unknown class name, placed between two good scenes so that the run has to
    // carry on after it.
    dir.writeFile("examples/b-bad.json", R"({"map": {"class": "Nosie"}})");
    dir.writeFile("examples/c-square.json", noiseOfSize(6, 6));
    // The text stops after eight characters, which is why the parser reports column 9.
    dir.writeFile("examples/d-broken.json", R"({"map": )");
  }
  RunResult gallery(const std::vector<std::string>& more) {
    std::vector<std::string> args = {"--quiet",    "gallery",
                                     "--out",      (dir / "out").string(),
                                     "--examples", (dir / "examples").string()};
    args.insert(args.end(), more.begin(), more.end());
    return run(args);
  }
  ScratchDirectory dir;
};

// A scene that fails is reported where it fails; the others still make their pictures and the
// sheet, and the command ends failing with every failed scene named.
TEST_F(Gallery, GoesOnPastFailedScenesAndFailsNamingThemAtTheEnd) {
  const RunResult r = gallery({});
  EXPECT_EQ(r.status, 1);
  const std::string examples = (dir / "examples").string();
  // The whole error output is compared, so one extra message, or the failures in another order,
  // breaks the test.
  EXPECT_EQ(r.err, "zelkan: error: " + examples +
                       "/b-bad.json: $.map.class: unknown map class 'Nosie' (nearest: "
                       "ZelkanNoise)\n"
                       "zelkan: error: " +
                       examples +
                       "/d-broken.json: invalid JSON: parse error at line 1, column 9: syntax "
                       "error while parsing value - unexpected end of input; expected '[', '{', "
                       "or a literal\n"
                       "zelkan: error: gallery: 2 of 4 scenes failed: b-bad.json, d-broken.json\n");
  EXPECT_EQ(dir.names("out"), (std::set<std::string>{"a-wide.png", "c-square.png", "gallery.png"}));
}

TEST_F(Gallery, ShowsEachSceneAtItsOwnSizeUnlessASizeIsGiven) {
  gallery({});
  EXPECT_EQ(zelkan::host::readImage(dir / "out" / "a-wide.png").width(), 12);
  EXPECT_EQ(zelkan::host::readImage(dir / "out" / "a-wide.png").height(), 8);
  EXPECT_EQ(zelkan::host::readImage(dir / "out" / "c-square.png").width(), 6);
  // The second run writes to the same folder, so a picture left from the first would still be 12
  // or 6 pixels wide. One number sets both sides, which makes the 12 x 8 scene square.
  gallery({"--size", "5"});
  for (const char* name : {"a-wide.png", "c-square.png"}) {
    const zelkan::host::Image image = zelkan::host::readImage(dir / "out" / name);
    EXPECT_EQ(image.width(), 5) << name;
    EXPECT_EQ(image.height(), 5) << name;
  }
}

// --set changes every scene; one it does not fit fails alone.
TEST_F(Gallery, SetsTheValueInEveryScene) {
  // The wood map refuses noise_function as unknown, so this fifth scene raises the failures from 2
  // of 4 to 3 of 5, while the two noise scenes take both values.
  dir.writeFile("examples/e-wood.json", R"({"map": {"class": "ZelkanWood"}})");
  const RunResult r =
      gallery({"--set", "render.size=[3, 2]", "--set", "map.blocks.params.noise_function=Worley"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("e-wood.json: $.map.blocks.params.noise_function: unknown parameter"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("3 of 5 scenes failed: b-bad.json, d-broken.json, e-wood.json\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(zelkan::host::readImage(dir / "out" / "a-wide.png").width(), 3);
  EXPECT_EQ(zelkan::host::readImage(dir / "out" / "c-square.png").height(), 2);
}

}  // namespace
