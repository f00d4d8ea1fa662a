#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CommandLineRun.h"
#include "ScratchDirectory.h"
#include "host/image/ImageFiles.h"

// The lit preview: the scene's light on the normal the map's bump bends. Bevelled tiles on a
// plane seen from straight above, lit head-on: flat tile middles and mortar have no bump, the
// bevels between them do.
namespace {

using zelkan::host::Image;
using zelkan::host::Rgba;

constexpr const char* kBevelledTiles = R"({"render": {"size": [64, 64], "object": "plane",
  "camera": {"position": [0, 0, 2.6], "target": [0, 0, 0], "up": [0, 1, 0], "fov": 45},
  "light": {"direction": [0, 0, 1], "color": [1, 1, 1]}},
  "map": {"class": "ZelkanTile", "blocks": {"Mapping": {"xyz_map": 0},
    "params": {"style": 2, "size": 0.15, "soften": "Round", "softenRad": 0.4,
               "color1": [0.8, 0.6, 0.4], "color2": [0.3, 0.3, 0.3]}}}})";

// The scene rendered one sample a pixel with shade, its color, mono and normal outputs.
struct Outputs {
  Image color, mono, normal;
};

Outputs renderedWith(const ScratchDirectory& dir, const std::string& shade) {
  const RunResult r = run({"--quiet", "render", (dir / "tiles.json").string(), "-o",
                           (dir / (shade + ".exr")).string(), "--samples", "1", "--shade", shade,
                           "--aov", "color,mono,normal"});
  EXPECT_EQ(r.status, 0) << r.err;
  return {zelkan::host::readImage(dir / (shade + ".color.exr")),
          zelkan::host::readImage(dir / (shade + ".mono.exr")),
          zelkan::host::readImage(dir / (shade + ".normal.exr"))};
}

// How far the bent normal leans from the surface's own: 0 where the map has no bump.
float lean(const Rgba& normal) { return std::fabs(normal.r - 0.5f) + std::fabs(normal.g - 0.5f); }

TEST(LitShading, DiffersFromFlatWhereTheBumpBendsAndEqualsItWhereNoneDoes) {
  const ScratchDirectory dir;
  dir.writeFile("tiles.json", kBevelledTiles);
  const Outputs flat = renderedWith(dir, "flat");
  const Outputs lit = renderedWith(dir, "lit");
  // The normal output is data: shading leaves it alone.
  EXPECT_EQ(lit.normal.pixels(), flat.normal.pixels());
  int unbent = 0, bent = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const Rgba& n = flat.normal.at(x, y);
      if (n.a == 0.0f) continue;
      for (const auto& [shaded, plain] : {std::pair{lit.color.at(x, y), flat.color.at(x, y)},
                                          std::pair{lit.mono.at(x, y), flat.mono.at(x, y)}}) {
        EXPECT_EQ(shaded.a, plain.a) << "alpha stays unlit at " << x << ", " << y;
        if (lean(n) == 0.0f) {
          // Unbent and facing a white light head-on: 1 - 0.75 (1 - 1) = 1, the flat value.
          EXPECT_EQ(shaded, plain) << x << ", " << y;
        } else if (lean(n) > 0.05f) {
          // Leaning away from the light by the angle whose cosine is n.b: lit by
          // 0.25 + 0.75 cos.
          const float cosine = 2.0f * n.b - 1.0f;
          EXPECT_NEAR(shaded.r, plain.r * (0.25f + 0.75f * cosine), 2e-3f) << x << ", " << y;
          EXPECT_LT(shaded.r, plain.r) << x << ", " << y;
        }
      }
      unbent += lean(n) == 0.0f;
      bent += lean(n) > 0.05f;
    }
  }
  EXPECT_GT(unbent, 200);
  EXPECT_GT(bent, 200);
}

}  // namespace
