#pragma once

#include <filesystem>
#include <string>

#include "host/image/PngFile.h"
#include "host/scene/Scene.h"

namespace zelkan::host {

// What a part of a picture records of what made it: the SHA-256, in hex, of the scene in full
// (as saved) and of settings, the command's own description of everything else that shapes
// the picture (its size, time, output, ...). Parts of the same picture have the same one.
std::string partFingerprint(const Scene& scene, const std::string& settings);

// What file holds, for settings: "exr", "png8" or "png16".
std::string outputDescription(const std::filesystem::path& file, PngDepth depth);

}  // namespace zelkan::host
