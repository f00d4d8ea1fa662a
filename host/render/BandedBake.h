#pragma once

#include <filesystem>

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
};

// Bakes target.part.rect of the scene's texture into the file band after band, as each is done
// (bands of bandRows rows; 0: bandRowsFor the width), so that what is held stays bounded
// whatever the size. The file is the same bytes as bakeScene's image written whole. Atomic:
// a failure or a stop leaves no file.
void bakeToFile(Scene& scene, const BakeSettings& settings, const TileRenderOptions& options,
                const BakeTarget& target, int bandRows = 0);

}  // namespace zelkan::host
