#pragma once

#include <vector>

#include "host/image/Image.h"
#include "host/render/RenderView.h"
#include "host/render/SampleOutputs.h"
#include "host/render/TileRenderer.h"

class Texmap;

namespace zelkan::host {

// The map shown on the view's sample object through its camera, one picture per output, in
// one pass: each pixel takes view.samples samples over its area (see PixelSamples.h) and
// averages them (see SampleAverage.h), so the object's silhouette gets partial alpha and
// pixels it does not cover are transparent black. Color and mono are shown as view.shading
// says. The map must have been updated for the view's time.
std::vector<Image> renderOnObject(Texmap& map, const RenderView& view, const PassOutputs& outputs,
                                  const TileRenderOptions& options);

}  // namespace zelkan::host
