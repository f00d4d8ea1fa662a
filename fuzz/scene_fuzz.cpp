// Scene files: the input is read as a scene and, when it loads, saved and read back, then
// rendered as a tiny picture on one thread. A scene the host cannot take must end in an
// InputError; anything else escaping, a saved scene that does not load, and every crash are
// findings.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/bitmap/HostClasses.h"
#include "host/core/AssetDirectory.h"
#include "host/core/InputError.h"
#include "host/core/Warnings.h"
#include "host/image/Image.h"
#include "host/image/PngFile.h"
#include "host/render/SceneRender.h"
#include "host/scene/SceneFile.h"

namespace {

using namespace zelkan::host;

constexpr int kPictureSide = 4;

// Relative bitmap names are found in a directory of this process holding "tiny.png", a 2 x 2
// picture, so that scenes naming it load a real image. The directory goes when the run ends.
const std::filesystem::path& assetDirectory() {
  static const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("zelkan-scene-fuzz-" + std::to_string(getpid()));
  return directory;
}

void removeAssetDirectory() {
  std::error_code error;
  std::filesystem::remove_all(assetDirectory(), error);
}

void makeAssetDirectory() {
  const std::filesystem::path& directory = assetDirectory();
  std::filesystem::create_directories(directory);
  std::atexit(removeAssetDirectory);
  Image tiny(2, 2);
  tiny.at(0, 0) = {1.0f, 0.0f, 0.0f, 1.0f};
  tiny.at(1, 0) = {0.0f, 1.0f, 0.0f, 1.0f};
  tiny.at(0, 1) = {0.0f, 0.0f, 1.0f, 0.5f};
  tiny.at(1, 1) = {1.0f, 1.0f, 1.0f, 0.0f};
  writePng(tiny, directory / "tiny.png", PngDepth::Eight);
  setAssetDirectory(directory);
}

// What the host saves of a loaded scene loads again.
void reload(const Scene& scene) {
  try {
    parseScene(sceneJson(scene).dump(2), "saved.json");
  } catch (const InputError& e) {
    std::fprintf(stderr, "the saved scene does not load: %s\n", e.what());
    __builtin_trap();
  }
}

void render(Scene& scene) {
  scene.render.width = kPictureSide;
  scene.render.height = kPictureSide;
  TileRenderOptions options;
  options.threads = 1;
  for (const Aov aov : {Aov::Color, Aov::Bump})
    renderScene(scene, scene.render.time(), aov, options);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  registerHostClasses();
  setWarningSink([](const std::string&) {});
  makeAssetDirectory();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    Scene scene = parseScene(text, "fuzz.json");
    reload(scene);
    render(scene);
  } catch (const InputError&) {
  }
  return 0;
}
