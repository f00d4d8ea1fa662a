#pragma once

#include <filesystem>
#include <string>

#include "host/scene/JsonInput.h"
#include "host/scene/Scene.h"

namespace zelkan::host {

// Scene files hold at most this many bytes.
inline constexpr std::uintmax_t kMaxSceneFileBytes = 64u << 20;
// Values in a scene file nest at most this deep; deeper ones are refused while the text is read,
// before anything recurses into them.
inline constexpr int kMaxSceneNesting = 1000;

// Reads a scene file (format in docs/scenes.md) and makes its directory the one relative file
// names in it are found in. Throws InputError naming the file, the JSON path and the rule for
// anything it cannot take.
Scene loadScene(const std::filesystem::path& path);

// The same from text; file names the source in messages.
Scene parseScene(const std::string& text, const std::string& file);

// The JSON form of a scene, every setting and parameter written.
Json sceneJson(const Scene& scene);

// Writes sceneJson atomically.
void saveScene(const Scene& scene, const std::filesystem::path& path);

}  // namespace zelkan::host
