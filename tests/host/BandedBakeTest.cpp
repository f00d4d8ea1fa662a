#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLineRun.h"
#include "ExampleScenes.h"
#include "ScratchDirectory.h"
#include "host/bitmap/HostClasses.h"
#include "host/image/ImageFiles.h"
#include "host/render/BandedBake.h"
#include "host/render/SceneRender.h"
#include "host/scene/SceneFile.h"

// A bake written band by band is the same file as the texture baked whole and then written, for
// every example scene, in every output format, seamless or not: the seamless blend reads the map
// at the wrapped copies of each pixel's own place, so no band needs another's pixels.
namespace {

using namespace zelkan::host;

struct Output {
  const char* name;
  const char* label;
  OutputSettings settings;
};

// Every way a bake stores its pixels: each depth, each encoding, and JPEG.
std::vector<Output> outputs() {
  std::vector<Output> all(6);
  all[0] = {"t.exr", "float", {}};
  all[1] = {"t.exr", "half", {}};
  all[1].settings.exrDepth = ExrDepth::Half;
  all[2] = {"t.png", "8 linear", {}};
  all[3] = {"t.png", "16 srgb", {}};
  all[3].settings.pngDepth = PngDepth::Sixteen;
  all[3].settings.encoding = Encoding::Srgb;
  all[4] = {"t.jpg", "q90 srgb", {}};
  all[5] = {"t.jpg", "q75 linear", {}};
  all[5].settings.jpegQuality = 75;
  all[5].settings.encoding = Encoding::Linear;
  return all;
}

TEST(BandedBake, EveryExampleIsTheSameFileAsTheWholeTextureWritten) {
  registerHostClasses();
  const ScratchDirectory dir;
  TileRenderOptions options;
  options.threads = 4;
  for (const std::filesystem::path& path : exampleScenes()) {
    Scene scene = loadScene(path);
    for (const bool seamless : {false, true}) {
      BakeSettings settings;
      // 70 x 100 in bands of 32 rows: three whole bands and one of 4, partial tiles at the right.
      settings.width = 70;
      settings.height = 100;
      settings.seamless = seamless;
      settings.time = scene.render.time();
      settings.filtering = scene.render.filtering;
      const Image whole = bakeScene(scene, settings, Aov::Color, options);
      for (const Output& output : outputs()) {
        const std::string label = path.filename().string() + " " + output.name + " " +
                                  output.label + (seamless ? " seamless" : "");
        writeImage(whole, dir / ("whole-" + std::string(output.name)), output.settings);
        const BakeTarget target{dir / output.name, output.settings,
                                PicturePart::whole(settings.width, settings.height)};
        bakeToFiles(scene, settings, options, {target}, 32);
        EXPECT_TRUE(fileBytes(dir / output.name) ==
                    fileBytes(dir / ("whole-" + std::string(output.name))))
            << label;
      }
    }
  }
}

}  // namespace
