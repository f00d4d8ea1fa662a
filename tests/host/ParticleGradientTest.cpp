#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "host/bitmap/HostClasses.h"
#include "host/render/SceneRender.h"
#include "host/scene/SceneFile.h"

namespace {

using zelkan::host::Aov;
using zelkan::host::Image;
using zelkan::host::TileRenderOptions;

constexpr int kSide = 64;
constexpr TimeValue kTenFramesOn = 1600;

TileRenderOptions twoThreads() {
  TileRenderOptions options;
  options.threads = 2;
  return options;
}

// The particles seen head-on from 4 units down -y, ten frames after tick 0, through a gradient
// of the given type from black at 0 to white at rangeMax.
std::string particleGradientScene(const std::string& type, float rangeMax) {
  return R"({"render": {"size": [64, 64], "object": "particles", "frame": 10, "samples": 1, "shade": "flat",
                        "camera": {"position": [0, -4, 0], "target": [0, 0, 0], "up": [0, 0, 1],
                                   "fov": 40}},
             "map": {"class": "ZelkanGradient", "blocks": {"params": {
               "type": ")" +
         type + R"(", "interpolation": "Linear", "rangeMax": )" + std::to_string(rangeMax) +
         R"(, "positions": [0, 1], "colors": [[0, 0, 0, 1], [1, 1, 1, 1]],
               "submaps": [null, null]}}}})";
}

// The pixel that the centre of particle i falls in ten frames after tick 0: its grid point
// moved 1600 ticks at 0.00002 (i + 1) along +z, seen through the pinhole camera above.
std::pair<int, int> pixelOfParticle(int i) {
  const float x = 0.66f * float(i % 3 - 1);
  const float z = 0.66f * float(1 - i / 3) + 0.00002f * float(i + 1) * float(kTenFramesOn);
  const float halfWidth = 4.0f * std::tan(20.0f * 3.14159265f / 180.0f);
  return {int(std::floor((x / halfWidth + 1.0f) * 0.5f * kSide)),
          int(std::floor((1.0f - z / halfWidth) * 0.5f * kSide))};
}

struct ParticleGradientCase {
  const char* type;
  float rangeMax;
  float (*expected)(int i);  // particle i's value ten frames on, by hand, divided by rangeMax
};

class ParticleGradient : public testing::TestWithParam<ParticleGradientCase> {};

// Each sphere shows its own particle's value: nine spheres, nine different greys.
TEST_P(ParticleGradient, EachSphereShowsItsOwnParticle) {
  const ParticleGradientCase& c = GetParam();
  zelkan::host::registerHostClasses();
  zelkan::host::Scene scene =
      zelkan::host::parseScene(particleGradientScene(c.type, c.rangeMax), "particles.json");
  ASSERT_EQ(scene.render.time(), kTenFramesOn);
  const Image image = zelkan::host::renderScene(scene, kTenFramesOn, Aov::Color, twoThreads());
  for (int i = 0; i < 9; ++i) {
    const auto [x, y] = pixelOfParticle(i);
    SCOPED_TRACE(testing::Message() << c.type << ", particle " << i << " at " << x << ", " << y);
    const zelkan::host::Rgba pixel = image.at(x, y);
    EXPECT_EQ(pixel.a, 1.0f);
    EXPECT_NEAR(pixel.r, c.expected(i), 1e-5f);
    EXPECT_NEAR(pixel.g, c.expected(i), 1e-5f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Types, ParticleGradient,
    testing::Values(
        // Born 1920 i ticks before tick 0, living 19200: age (1600 + 1920 i) / 19200.
        ParticleGradientCase{"Particle Age", 1.0f,
                             [](int i) { return (1600.0f + 1920.0f * float(i)) / 19200.0f; }},
        // 0.00002 (i + 1) units a tick over a range of 0.0002.
        ParticleGradientCase{"Particle Speed", 0.0002f, [](int i) { return 0.1f * float(i + 1); }},
        ParticleGradientCase{"Particle Size", 1.0f,
                             [](int i) { return 0.16f + 0.015f * float(i); }}),
    [](const testing::TestParamInfo<ParticleGradientCase>& info) {
      std::string name = info.param.type;
      name.erase(0, name.find(' ') + 1);
      return name;
    });

// The example of a particle-age gradient changes from one frame to the next: the particles
// age and move.
TEST(ParticleGradient, ExampleChangesFromFrameToFrame) {
  zelkan::host::registerHostClasses();
  zelkan::host::Scene scene = zelkan::host::loadScene(std::filesystem::path(ZELKAN_SOURCE_DIR) /
                                                      "examples/gradient_particle_age.json");
  scene.render.width = scene.render.height = 48;
  const TimeValue t = scene.render.time();
  const Image first = zelkan::host::renderScene(scene, t, Aov::Color, twoThreads());
  const Image next = zelkan::host::renderScene(scene, t + 160, Aov::Color, twoThreads());
  int changed = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) changed += first.at(x, y) == next.at(x, y) ? 0 : 1;
  }
  EXPECT_GT(changed, 0);
}

}  // namespace
