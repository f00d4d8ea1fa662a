/*
 * Bakes all targets in one pass over the scene, handing each finished band to the writers. Outputs
 * and writers are filled in the same order, so band[k] belongs to writers[k].
 */
#include "host/render/BandedBake.h"

#include <memory>

#include "host/image/PictureWriter.h"
#include "host/render/SceneRender.h"

namespace zelkan::host {

void bakeToFiles(Scene& scene, const BakeSettings& settings, const TileRenderOptions& options,
                 const std::vector<BakeTarget>& targets, int bandRows) {
  PassOutputs outputs;
  std::vector<std::unique_ptr<PictureWriter>> writers;
  for (const BakeTarget& target : targets) {
    outputs.push_back(target.aov);
    writers.push_back(std::make_unique<PictureWriter>(target.path, target.part, target.output));
  }
  TileRenderOptions part = options;
  // The first target's rectangle serves for all, so targets must not be empty and should share it.
  part.region = targets.front().part.rect;
  const int rows = bandRows > 0 ? bandRows : bandRowsFor(part.region.width, int(targets.size()));
  bakeSceneBands(scene, settings, outputs, part, rows, [&](const std::vector<Image>& band) {
    for (size_t k = 0; k < writers.size(); ++k) writers[k]->write(band[k]);
  });
  // Reached only after every band is written; a bake that throws commits nothing.
  for (const auto& writer : writers) writer->commit();
}

}  // namespace zelkan::host
