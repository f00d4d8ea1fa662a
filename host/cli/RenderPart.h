#pragma once

#include <filesystem>

#include "host/cli/RegionArgument.h"
#include "host/image/OutputSettings.h"
#include "host/render/Aov.h"
#include "host/render/TileRenderer.h"
#include "host/scene/Scene.h"

namespace zelkan::host {

// Renders the scene at time t (see renderScene) and writes the picture to file: all of it, or
// the part that part asks for of the scene's picture, which records its place and the
// fingerprint of the scene and of the render's settings, so that the parts of one picture can
// be merged. Throws InputError for a part outside the picture.
void renderToFile(Scene& scene, TimeValue t, Aov aov, TileRenderOptions options,
                  const PartOptions& part, const std::filesystem::path& file,
                  const OutputSettings& settings);

}  // namespace zelkan::host
