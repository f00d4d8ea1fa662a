#pragma once

#include <filesystem>
#include <string>

#include "host/image/OutputSettings.h"
#include "host/render/Aov.h"
#include "host/scene/Scene.h"

namespace zelkan::host {

// What a part of a picture records of what made it: the SHA-256, in hex, of the scene in full
// (as saved) and of settings, the command's own description of everything else that shapes
// the picture (its size, time, output, ...). Parts of the same picture have the same one.
std::string partFingerprint(const Scene& scene, const std::string& settings);

// What file holds, for settings: "exr float", "png8 linear", "jpeg q90 srgb" and so on.
std::string outputDescription(const std::filesystem::path& file, const OutputSettings& settings);

// The normal map style, for settings: empty for the default, " normal S y down" otherwise, so
// that parts made before the style could be chosen keep their fingerprint.
std::string normalMapDescription(const NormalMapStyle& style);

}  // namespace zelkan::host
