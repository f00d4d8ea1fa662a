#pragma once

#include <filesystem>
#include <vector>

#include "host/cli/RegionArgument.h"
#include "host/image/OutputSettings.h"
#include "host/render/SampleOutputs.h"
#include "host/render/TileRenderer.h"
#include "host/scene/Scene.h"

namespace zelkan::host {

// Renders the scene's outputs at time t in one pass (see renderSceneOutputs) and writes each
// picture to its file (files[k] for outputs[k]), stored as settings say: all of it, or the part
// that part asks for of the scene's picture, which records its place and the fingerprint of the
// scene and of the render's settings, so that the parts of one picture can be merged. Throws
// InputError for a part outside the picture.
void renderToFiles(Scene& scene, TimeValue t, const PassOutputs& outputs, TileRenderOptions options,
                   const PartOptions& part, const std::vector<std::filesystem::path>& files,
                   const OutputSettings& settings);

}  // namespace zelkan::host
