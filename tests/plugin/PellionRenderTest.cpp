#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>

#include "host/image/ImageFiles.h"
#include "tests/host/ScratchDirectory.h"
#include "tests/plugin/HostRun.h"

// The multi-texture map rendered by the host program from a plug-in library: three solid-colour
// pictures picked per tile of a tile map, whose gaps are dark grey.

namespace {

using zelkan::host::Image;
using zelkan::host::PngDepth;
using zelkan::host::Rgba;

struct Rgb8 {
  int r, g, b;
  auto operator<=>(const Rgb8&) const = default;
};

int level(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

Rgb8 rgb8(const Rgba& p) { return {level(p.r), level(p.g), level(p.b)}; }

constexpr Rgb8 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
// The tile map's gap colour, 0.2 = 51/255.
constexpr Rgb8 kGap{51, 51, 51};

// A library whose Pellion class the host loads, with the texts its class shows for "seed" and
// "submaps", and another library that also has the class.
struct Library {
  const char* name;
  std::string path;
  const char* seedText;
  const char* submapsText;
  std::string other;
};

const Library kLibraries[] = {
    {"Release14000", ZELKAN_MODULE_ZelkanNoise, "Random seed", "Key maps",
     ZELKAN_MODULE_Varion12000},
    {"Standalone12000", ZELKAN_MODULE_Varion12000, "Seed", "Submaps", ZELKAN_MODULE_ZelkanNoise},
};

std::string libraryName(const Library& library) { return library.name; }

void PrintTo(const Library& library, std::ostream* out) { *out << library.name; }

// Loaded first, the library's class is the one the host uses: a second library's copy is
// refused, and the class shows the first library's texts, which differ between the two.
class PellionLibraryTest : public ::testing::TestWithParam<Library> {};

TEST_P(PellionLibraryTest, TheFirstLoadedLibraryProvidesTheClass) {
  const Library& library = GetParam();
  const HostRun run = runHost(plugin(library.path) + plugin(library.other) + "describe Pellion");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find(library.other + ": class Pellion already came from another library"),
            std::string::npos)
      << run.err;
  for (const std::string shown : {library.seedText, library.submapsText}) {
    EXPECT_NE(run.out.find("shown as \"" + shown + "\""), std::string::npos) << shown << " in\n"
                                                                             << run.out;
  }
}

INSTANTIATE_TEST_SUITE_P(Libraries, PellionLibraryTest, ::testing::ValuesIn(kLibraries),
                         [](const auto& info) { return libraryName(info.param); });

// Pellion's parameters that leave every colour unchanged but the hue: gamma 1 with no random
// gamma, saturation 100 % with no random saturation, no general hue shift; picked per tile, with
// no filtering, so that a picture's texel reaches the render as it is.
const char* const kFixedAdjustments =
    R"("rnd_by": 2, "seed": 777, "filtering": 2, "all_gamma": 1, "rnd_gamma": 0,)"
    R"( "all_sat": 100, "rnd_sat": 0, "all_hue": 0)";

// A stack bond of 50 tiles over the plane, with hard edges, whose tiles show a Pellion map of
// the three pictures red.png, green.png and blue.png, rendered one sample a pixel and unlit so
// that every pixel is one tile's colour.
std::string tileScene(const std::string& hueParameters) {
  return R"({
  "render": {"size": [96, 96], "object": "plane", "filtering": false, "samples": 1, "shade": "flat",
             "camera": {"position": [0, 0, 3], "target": [0, 0, 0], "up": [0, 1, 0], "fov": 40}},
  "map": {"class": "ZelkanTile", "blocks": {
    "Mapping": {"xyz_map": 0},
    "params": {"style": 2, "size": 0.1, "tileWidth": 2, "tileheight": 1,
               "edgeWidth": 0.1, "edgeheight": 0.1, "soften": 0, "pb_round": false,
               "color2": [0.2, 0.2, 0.2], "pb_randZ": true,
               "map1": {"class": "Pellion", "blocks": {"params": {)" +
         std::string(kFixedAdjustments) + ", " + hueParameters + R"(,
                 "submaps": [
                   {"class": "Bitmap", "blocks": {"bitmap": {"fileName": "red.png"}}},
                   {"class": "Bitmap", "blocks": {"bitmap": {"fileName": "green.png"}}},
                   {"class": "Bitmap", "blocks": {"bitmap": {"fileName": "blue.png"}}}]}}}}}}})";
}

// A scratch directory with the three pictures, each one colour.
class PictureDirectory : public ScratchDirectory {
 public:
  PictureDirectory() {
    writePicture("red.png", kRed);
    writePicture("green.png", kGreen);
    writePicture("blue.png", kBlue);
  }

 private:
  void writePicture(const std::string& name, Rgb8 c) const {
    Image image(4, 4);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        image.at(x, y) = {float(c.r) / 255.0f, float(c.g) / 255.0f, float(c.b) / 255.0f, 1.0f};
      }
    }
    zelkan::host::writePng(image, *this / name, PngDepth::Eight);
  }
};

// The picture the host program makes of the scene with the library loaded: command is
// "render" or "bake".
Image hostPicture(const Library& library, const std::string& command, const std::string& scene) {
  const PictureDirectory directory;
  directory.writeFile("scene.json", scene);
  const std::string output = (directory / "out.png").string();
  const HostRun run = runHost(plugin(library.path) + "--quiet " + command + " '" +
                              (directory / "scene.json").string() + "' -o '" + output + "'" +
                              (command == "bake" ? " --size 64" : ""));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return run.status == 0 ? zelkan::host::readImage(output) : Image(1, 1);
}

// The colours of the tiles, by pixel count: pixels off the plane and in the gaps left out.
std::map<Rgb8, int> tileColours(const Image& image) {
  std::map<Rgb8, int> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const Rgba& p = image.at(x, y);
      if (level(p.a) == 0) continue;
      EXPECT_EQ(level(p.a), 255) << "pixel " << x << ", " << y;
      if (rgb8(p) != kGap) ++colours[rgb8(p)];
    }
  }
  return colours;
}

std::string text(Rgb8 c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// A hue shift that is the same on every tile, and what it makes of red, green and blue. The
// share 100 % answers +1, the share 0 answers -1, whatever is drawn, so the shift is plus or
// minus the random amplitude. A hue shift keeps value and saturation (1 for all three
// colours): max channel 255, min channel 0, and the middle one follows from the hue. Raised by
// 20 degrees (1/18 turn), red's hue 0 becomes 1/18, in the first sixth at 1/3 of the way: the
// middle channel is 1/3 (level 85); green (1/3) and blue (2/3) move the same way. Lowered, red
// wraps to 17/18 and the middle channel is 1 - 2/3.
struct HueCase {
  const char* name;
  const char* command;
  const char* hueParameters;
  std::set<Rgb8> colours;
};

const HueCase kHueCases[] = {
    {"Unchanged", "render", R"("rnd_hue": 0, "occ_hue": 50)", {kRed, kGreen, kBlue}},
    {"RaisedTwentyDegrees",
     "bake",
     R"("rnd_hue": 20, "occ_hue": 100)",
     {{255, 85, 0}, {0, 255, 85}, {85, 0, 255}}},
    {"LoweredTwentyDegrees",
     "render",
     R"("rnd_hue": 20, "occ_hue": 0)",
     {{255, 0, 85}, {85, 255, 0}, {0, 85, 255}}},
};

void PrintTo(const HueCase& hue, std::ostream* out) { *out << hue.name; }

class PellionRenderTest : public ::testing::TestWithParam<std::tuple<Library, HueCase>> {};

TEST_P(PellionRenderTest, EveryTileShowsOneOfThePicturesShiftedByTheHue) {
  const auto& [library, hue] = GetParam();
  const std::map<Rgb8, int> colours =
      tileColours(hostPicture(library, hue.command, tileScene(hue.hueParameters)));
  int pictures = 0;
  for (const auto& [colour, count] : colours) {
    EXPECT_TRUE(hue.colours.contains(colour)) << count << " pixels of " << text(colour);
    pictures += hue.colours.contains(colour) ? 1 : 0;
  }
  EXPECT_GE(pictures, 2) << "the tiles do not pick among the pictures";
}

INSTANTIATE_TEST_SUITE_P(Libraries, PellionRenderTest,
                         ::testing::Combine(::testing::ValuesIn(kLibraries),
                                            ::testing::ValuesIn(kHueCases)),
                         [](const auto& info) {
                           return libraryName(std::get<0>(info.param)) + "_" +
                                  std::get<1>(info.param).name;
                         });

// A random hue shift of up to 60 degrees either way, drawn per tile, still keeps value and
// saturation: every tile keeps a channel at 255 and one at 0, and some tiles are no longer
// pure red, green or blue.
class PellionRandomHueTest : public ::testing::TestWithParam<Library> {};

TEST_P(PellionRandomHueTest, TilesVaryInHueAndKeepValueAndSaturation) {
  const std::map<Rgb8, int> colours =
      tileColours(hostPicture(GetParam(), "render", tileScene(R"("rnd_hue": 60, "occ_hue": 50)")));
  ASSERT_FALSE(colours.empty());
  int shifted = 0;
  for (const auto& [c, count] : colours) {
    EXPECT_EQ(std::max({c.r, c.g, c.b}), 255) << count << " pixels of " << text(c);
    EXPECT_EQ(std::min({c.r, c.g, c.b}), 0) << count << " pixels of " << text(c);
    shifted += c == kRed || c == kGreen || c == kBlue ? 0 : 1;
  }
  EXPECT_GE(shifted, 2) << "the hue does not vary from tile to tile";
}

INSTANTIATE_TEST_SUITE_P(Libraries, PellionRandomHueTest, ::testing::ValuesIn(kLibraries),
                         [](const auto& info) { return libraryName(info.param); });

}  // namespace
