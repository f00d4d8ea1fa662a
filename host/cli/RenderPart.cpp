/*
 * Renders all requested outputs together and writes each to its file, limiting both the rendering
 * and the recorded place to a rectangle when a part is asked for.
 */
#include "host/cli/RenderPart.h"

#include "host/cli/PartFingerprint.h"
#include "host/image/ImageFiles.h"
#include "host/render/SceneRender.h"

namespace zelkan::host {

void renderToFiles(Scene& scene, TimeValue t, const PassOutputs& outputs, TileRenderOptions options,
                   const PartOptions& part, const std::vector<std::filesystem::path>& files,
                   const OutputSettings& settings) {
  PicturePart piece = PicturePart::whole(scene.render.width, scene.render.height);
  if (part.given()) {
    piece.rect = part.rectOf({scene.render.width, scene.render.height});
    options.region = piece.rect;
  }
  const std::vector<Image> pictures = renderSceneOutputs(scene, t, outputs, options);
  for (size_t k = 0; k < outputs.size(); ++k) {
    if (part.given()) {
      // Computed for each output because the output's name and its file's format go into it. The
      // rectangle is left out on purpose: the parts of one picture differ in place but must share
      // a fingerprint.
      piece.fingerprint =
          partFingerprint(scene, "render time " + std::to_string(t) + " aov " +
                                     aovName(outputs[k]) +
                                     normalMapDescription(scene.render.normalMap) + " output " +
                                     outputDescription(files[k], settings));
    }
    writeImage(pictures[k], files[k], settings, piece);
  }
}

}  // namespace zelkan::host
