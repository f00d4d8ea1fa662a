#pragma once

#include "host/image/Image.h"
#include "host/render/Aov.h"
#include "host/render/RenderView.h"
#include "host/render/TileRenderer.h"

class Texmap;

namespace zelkan::host {

// The map shown on the view's sample object through its camera; pixels the object does not
// cover are transparent black. The map must have been updated for the view's time.
Image renderOnObject(Texmap& map, const RenderView& view, Aov aov,
                     const TileRenderOptions& options);

}  // namespace zelkan::host
