#include "host/render/BandedBake.h"

#include "host/image/PictureWriter.h"
#include "host/render/SceneRender.h"

namespace zelkan::host {

void bakeToFile(Scene& scene, const BakeSettings& settings, const TileRenderOptions& options,
                const BakeTarget& target, int bandRows) {
  PictureWriter writer(target.path, target.part, target.output);
  TileRenderOptions part = options;
  part.region = target.part.rect;
  bakeSceneBands(scene, settings, part, bandRows > 0 ? bandRows : bandRowsFor(part.region.width),
                 [&](const Image& band) { writer.write(band); });
  writer.commit();
}

}  // namespace zelkan::host
