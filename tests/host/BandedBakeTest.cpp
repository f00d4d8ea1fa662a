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
  PngDepth depth;
};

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
      for (const Output& output :
           {Output{"t.exr", PngDepth::Eight}, Output{"t.png", PngDepth::Eight},
            Output{"t.png", PngDepth::Sixteen}}) {
        const std::string label = path.filename().string() + " " + output.name +
                                  (output.depth == PngDepth::Sixteen ? " 16" : "") +
                                  (seamless ? " seamless" : "");
        writeImage(whole, dir / ("whole-" + std::string(output.name)), output.depth);
        const BakeTarget target{dir / output.name, output.depth,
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
