#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/scene/JsonInput.h"
#include "host/scene/JsonText.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneOverride.h"

namespace zelkan::host {

// Scene files hold at most this many bytes.
inline constexpr std::uintmax_t kMaxSceneFileBytes = 64u << 20;

// Reads a scene file (format in docs/scenes.md) and makes its directory the one relative file
// names in it are found in. Throws InputError naming the file, the JSON path and the rule for
// anything it cannot take. Overrides (--set) are put in place before the document is read, so
// their values meet the checks the file's own do, with the same messages.
Scene loadScene(const std::filesystem::path& path,
                const std::vector<SceneOverride>& overrides = {});

// The same from text; file names the source in messages.
Scene parseScene(const std::string& text, const std::string& file,
                 const std::vector<SceneOverride>& overrides = {});

// The JSON form of a scene, every setting and parameter written.
Json sceneJson(const Scene& scene);

// Writes sceneJson atomically.
void saveScene(const Scene& scene, const std::filesystem::path& path);

}  // namespace zelkan::host
