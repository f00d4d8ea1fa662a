/*
 * Turns scene text into a Scene and a Scene back into text. Loading reads the file under a size
 * cap, parses it to a JSON document, edits the overrides into that document, and only then reads
 * render settings and map tree from it. The render settings come before the map tree in both
 * directions, because the tree is read and written against their timing. Faults leave as
 * InputError.
 */
#include "host/scene/SceneFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "host/core/AssetDirectory.h"
#include "host/core/InputError.h"
#include "host/core/RegularFile.h"
#include "host/image/AtomicFile.h"
#include "host/scene/JsonText.h"
#include "host/scene/MapTreeJson.h"
#include "host/scene/RenderSettingsJson.h"
#include "sdk/Reference.h"

namespace zelkan::host {
namespace {

std::string readSceneText(const std::filesystem::path& path) {
  const std::string file = path.string();
  std::error_code error;
  // The error_code form keeps a failed lookup from throwing filesystem_error; the missing file is
  // then reported as an InputError below.
  const auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) throw InputError(file, "", "no such file");
  if (std::filesystem::is_directory(status)) {
    throw InputError(file, "", "is a directory, not a scene file");
  }
  const RegularFile in(path, "a scene file");
  std::string text;
  char chunk[65536];
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, in.stream())) > 0;) {
    text.append(chunk, got);
    // Counted as bytes arrive, so text never holds more than one 64 KiB chunk beyond the limit. A
    // file of exactly 67108864 bytes passes.
    if (text.size() > kMaxSceneFileBytes) {
      throw InputError(file, "", "larger than the 64 MiB a scene file may hold");
    }
  }
  // fread answers 0 at the end of the file and on a read error alike; ferror tells them apart, so
  // half a file is not parsed as a whole one.
  if (std::ferror(in.stream())) {
    throw InputError(file, "", std::string("cannot read: ") + std::strerror(errno));
  }
  return text;
}

}  // namespace

Scene parseScene(const std::string& text, const std::string& file,
                 const std::vector<SceneOverride>& overrides) {
  const JsonInput in(file);
  Json document = parseSceneJson(
      text, "$", 0, in, [&](const std::string& syntaxError) -> Json { in.fail("", syntaxError); });
  // Must come before the overrides: applyOverride turns a null it has to enter into an object,
  // which would let a file holding just null through.
  in.requireObject(document, "$");
  applySceneOverrides(document, overrides, in);
  // Checked after the overrides, so a misspelt top-level name given with --set is refused like one
  // in the file, and "map" may come from an override alone.
  in.allowOnly(document, "$", {"render", "map"});
  Scene scene;
  if (document.contains("render")) {
    scene.render = readRenderSettings(document["render"], "$.render", in);
  }
  if (!document.contains("map")) in.fail("$", "a scene needs a \"map\"");
  scene.setMap(readMapTree(document["map"], "$.map", in, scene.render.timing));
  return scene;
}

Scene loadScene(const std::filesystem::path& path, const std::vector<SceneOverride>& overrides) {
  Scene scene = parseScene(readSceneText(path), path.string(), overrides);
  // Reached only when parsing succeeded, so a refused file leaves the earlier asset directory in
  // place.
  setAssetDirectory(path.parent_path());
  return scene;
}

Json sceneJson(const Scene& scene) {
  Json document = Json::object();
  document["render"] = writeRenderSettings(scene.render);
  document["map"] = writeMapTree(scene.map(), scene.render.timing);
  return document;
}

void saveScene(const Scene& scene, const std::filesystem::path& path) {
  // The whole text is built before the output is opened, so a failure while writing the JSON
  // leaves path untouched.
  const std::string text = sceneJson(scene).dump(2) + "\n";
  AtomicFile file(path);
  if (std::fwrite(text.data(), 1, text.size(), file.stream()) != text.size()) {
    throw InputError(path.string(), "", std::string("cannot write: ") + std::strerror(errno));
  }
  // A short write throws above, so commit sees complete text only.
  file.commit();
}

}  // namespace zelkan::host
