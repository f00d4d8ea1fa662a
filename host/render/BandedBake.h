#pragma once

#include <filesystem>
#include <vector>

#include "host/image/OutputSettings.h"
#include "host/image/PicturePart.h"
#include "host/render/TextureBake.h"
#include "host/render/TileRenderer.h"
#include "host/scene/Scene.h"

namespace zelkan::host {

// Where a bake goes: the file (its format by its extension, stored as output says) and what of
// the texture it holds, the whole or a part.
struct BakeTarget {
  std::filesystem::path path;
  OutputSettings output;
  PicturePart part;
  Aov aov = Aov::Color;
};

// Bakes the outputs of the targets in one pass, target.part.rect of the scene's texture (the
// same for every target), into the files band after band, as each is done (bands of bandRows
// rows; 0: bandRowsFor the width and the number of files), so that what is held stays bounded
// whatever the size. Each file is the same bytes as bakeScene's image of its output written
// whole, and appears whole or not at all: a failure or a stop before the last band leaves none.
void bakeToFiles(Scene& scene, const BakeSettings& settings, const TileRenderOptions& options,
                 const std::vector<BakeTarget>& targets, int bandRows = 0);

}  // namespace zelkan::host
