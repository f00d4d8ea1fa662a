#include "host/cli/RenderPart.h"

#include "host/cli/PartFingerprint.h"
#include "host/image/ImageFiles.h"
#include "host/render/SceneRender.h"

namespace zelkan::host {

void renderToFile(Scene& scene, TimeValue t, Aov aov, TileRenderOptions options,
                  const PartOptions& part, const std::filesystem::path& file,
                  const OutputSettings& settings) {
  PicturePart piece = PicturePart::whole(scene.render.width, scene.render.height);
  if (part.given()) {
    piece.rect = part.rectOf({scene.render.width, scene.render.height});
    piece.fingerprint =
        partFingerprint(scene, "render time " + std::to_string(t) + " aov " + aovName(aov) +
                                   normalMapDescription(scene.render.normalMap) + " output " +
                                   outputDescription(file, settings));
    options.region = piece.rect;
  }
  writeImage(renderScene(scene, t, aov, options), file, settings, piece);
}

}  // namespace zelkan::host
