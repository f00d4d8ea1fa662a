#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CommandLineRun.h"
#include "ScratchDirectory.h"
#include "host/image/ImageFiles.h"
#include "host/render/ObjectRender.h"
#include "host/render/TextureBake.h"
#include "host/scene/Sphere.h"
#include "sdk/ShadeContext.h"
#include "tests/support/FixedSubMap.h"

// Samples per pixel: coverage alpha on silhouettes, less aliasing where a map does not filter,
// flat regions kept exactly, and bakes that supersample their texels.
namespace {

using zelkan::host::Image;
using zelkan::host::Rgba;

// A sphere filling most of a 48 x 48 picture.
constexpr const char* kSphereScene = R"({"render": {"size": [48, 48], "object": "sphere",
  "camera": {"position": [0, -4, 0], "target": [0, 0, 0], "up": [0, 0, 1], "fov": 35}},
  "map": {"class": "ZelkanNoise", "blocks": {"params": {"size": 0.3}}}})";

// Hard-edged tiles with white mortar on a plane seen at a grazing angle: far off, many tiles
// fall in one pixel; near, a tile spans many pixels and the mortar more than one.
constexpr const char* kGrazingTiles = R"({"render": {"size": [96, 64], "object": "plane",
  "camera": {"position": [0, -1.1, 0.1], "target": [0, 0.2, 0], "up": [0, 0, 1], "fov": 60}},
  "map": {"class": "ZelkanTile", "blocks": {"Mapping": {"xyz_map": 0},
    "params": {"style": 2, "size": 0.012, "soften": 0, "pb_round": false,
               "edgeWidth": 0.3, "edgeheight": 0.3,
               "color1": [0.3, 0.15, 0.1], "color2": [1, 1, 1]}}}})";

class AntiAlias : public testing::Test {
 protected:
  // The scene rendered to EXR (floats as computed) with the options.
  Image rendered(const std::string& scene, const std::vector<std::string>& options) {
    dir.writeFile("scene.json", scene);
    std::vector<std::string> args = {"--quiet", "render", (dir / "scene.json").string(), "-o",
                                     (dir / "out.exr").string()};
    args.insert(args.end(), options.begin(), options.end());
    const RunResult r = run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return zelkan::host::readImage(dir / "out.exr");
  }

  ScratchDirectory dir;
};

// Whether the pixel's alpha in mask differs somewhere within two pixels of it: it lies on the
// edge of what the mask covers.
bool nearMaskEdge(const Image& mask, int x, int y) {
  const float a = mask.at(x, y).a;
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= mask.width() || ny >= mask.height()) continue;
      if (mask.at(nx, ny).a != a) return true;
    }
  }
  return false;
}

TEST_F(AntiAlias, SilhouettePixelsHavePartialAlphaWithSamplesAndNoneWithout) {
  const Image one = rendered(kSphereScene, {"--samples", "1"});
  const Image four = rendered(kSphereScene, {"--samples", "4"});
  int partial = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      EXPECT_TRUE(one.at(x, y).a == 0.0f || one.at(x, y).a == 1.0f) << x << ", " << y;
      const float a = four.at(x, y).a;
      // Coverage of an opaque map: a number of the four samples.
      EXPECT_EQ(a * 4.0f, std::round(a * 4.0f)) << x << ", " << y;
      if (a > 0.0f && a < 1.0f) {
        ++partial;
        EXPECT_TRUE(nearMaskEdge(one, x, y))
            << "partial alpha off the silhouette at " << x << ", " << y;
      }
    }
  }
  // The silhouette of a sphere some 35 pixels across crosses about a hundred pixels.
  EXPECT_GT(partial, 40);
}

// Straight alpha: a pixel the object covers, in part or whole, shows the map's colour exactly,
// and only its alpha tells the coverage.
TEST(AntiAliasColour, EveryCoveredPixelOfAnOpaqueColourKeepsItExactly) {
  const zelkan::host::PinholeCamera camera({0, -4, 0}, {0, 0, 0}, {0, 0, 1}, 40.0f, 33, 21);
  const zelkan::host::Sphere sphere;
  zelkan::host::RenderView view;
  view.camera = &camera;
  view.object = &sphere;
  view.frames = zelkan::host::SpaceFrames(Matrix3(), camera.worldToCamera());
  view.width = 33;
  view.height = 21;
  view.samples = 9;
  FixedSubMap map(0.0f, {0.1f, 0.7f, 1.0f / 3.0f, 1.0f});
  const Image image =
      renderOnObject(map, view, {zelkan::host::Aov::Color}, zelkan::host::TileRenderOptions{})
          .front();
  int covered = 0, partial = 0;
  for (const Rgba& p : image.pixels()) {
    if (p.a == 0.0f) {
      EXPECT_EQ(p, Rgba{});
      continue;
    }
    ++covered;
    partial += p.a < 1.0f;
    EXPECT_EQ(p.r, 0.1f);
    EXPECT_EQ(p.g, 0.7f);
    EXPECT_EQ(p.b, 1.0f / 3.0f);
  }
  EXPECT_GT(covered, 100);
  EXPECT_GT(partial, 10);
}

// Luminance variance over a region of pixels.
struct RegionStatistics {
  double mean = 0.0, variance = 0.0;
  int pixels = 0;
};

RegionStatistics statistics(const Image& image, int top, int bottom) {
  RegionStatistics s;
  double sum = 0.0, squares = 0.0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const Rgba& p = image.at(x, y);
      if (p.a < 1.0f) continue;
      const double l = (p.r + p.g + p.b) / 3.0;
      sum += l;
      squares += l * l;
      ++s.pixels;
    }
  }
  s.mean = sum / s.pixels;
  s.variance = squares / s.pixels - s.mean * s.mean;
  return s;
}

// The first row the plane covers.
int horizonRow(const Image& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.at(x, y).a > 0.0f) return y;
    }
  }
  return image.height();
}

TEST_F(AntiAlias, GrazingTilesVaryLessWithSamplesAndKeepTheirFlatMiddles) {
  const Image one = rendered(kGrazingTiles, {"--samples", "1", "--shade", "flat"});
  const Image four = rendered(kGrazingTiles, {"--samples", "4", "--shade", "flat"});
  // Far off, each pixel is a tile or mortar with one sample and a mix with four.
  const int horizon = horizonRow(one);
  ASSERT_LT(horizon, 32);
  const RegionStatistics farOne = statistics(one, horizon + 1, horizon + 9);
  const RegionStatistics farFour = statistics(four, horizon + 1, horizon + 9);
  ASSERT_GT(farOne.pixels, 500);
  EXPECT_LT(farFour.variance, 0.6 * farOne.variance)
      << "one sample " << farOne.variance << ", four " << farFour.variance;
  // Near, inside a tile, every sample sees the tile's colour: the same bits as one sample.
  int flat = 0;
  for (int y = 48; y < 62; ++y) {
    for (int x = 2; x < 94; ++x) {
      bool inside = true;
      for (int dy = -2; dy <= 2 && inside; ++dy) {
        for (int dx = -2; dx <= 2 && inside; ++dx) {
          inside = one.at(x + dx, y + dy) == one.at(x, y);
        }
      }
      if (!inside) continue;
      ++flat;
      EXPECT_EQ(four.at(x, y), one.at(x, y)) << x << ", " << y;
    }
  }
  EXPECT_GT(flat, 40);
}

// Lines a fifth of a texel wide, 4 texels apart, that no texel centre of a 32-texel-wide bake
// meets: fract(8 u) < 1/40, so the line from k/8 to k/8 + 1/320 of texel 4k, whose centre lies
// at k/8 + 1/64.
class ThinLines : public FixedSubMap {
 public:
  ThinLines() : FixedSubMap(0.0f) {}
  AColor EvalColor(ShadeContext& sc) override {
    const float u = sc.UVW(1).x * 8.0f;
    const float on = u - std::floor(u) < 0.025f ? 1.0f : 0.0f;
    return {on, on, on, 1.0f};
  }
};

// One sample a texel misses every line; sixteen (4 x 4) find them, in the first column of each
// texel that holds one (a fifth of it wide, so 0 to 4 of its 4 samples): about 0.2 of 1 there,
// and over the texture the lines' share of its area, 1/40.
TEST(BakeSamples, SupersampleMapsThatDoNotFilter) {
  ThinLines lines;
  zelkan::host::BakeSettings settings;
  settings.width = settings.height = 32;
  const Image one =
      bakeTexture(lines, settings, zelkan::host::Aov::Color, zelkan::host::TileRenderOptions{});
  settings.samples = 16;
  const Image sixteen =
      bakeTexture(lines, settings, zelkan::host::Aov::Color, zelkan::host::TileRenderOptions{});
  double sum = 0.0;
  for (int j = 0; j < 32; ++j) {
    for (int i = 0; i < 32; ++i) {
      EXPECT_EQ(one.at(i, j).r, 0.0f) << i << ", " << j;
      const float v = sixteen.at(i, j).r;
      sum += v;
      if (i % 4 != 0) {
        EXPECT_EQ(v, 0.0f) << i << ", " << j;
      } else {
        EXPECT_LE(v, 0.25f) << i << ", " << j;
        EXPECT_EQ(v * 16.0f, std::round(v * 16.0f)) << i << ", " << j;
      }
      EXPECT_EQ(sixteen.at(i, j).a, 1.0f);
    }
  }
  EXPECT_NEAR(sum / (32 * 32), 1.0 / 40.0, 0.003);
}

}  // namespace
