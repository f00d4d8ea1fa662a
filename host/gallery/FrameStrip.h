#pragma once

#include <vector>

#include "host/gallery/CaptionFont.h"
#include "host/image/Image.h"
#include "host/render/TileRenderer.h"
#include "host/scene/Scene.h"

namespace zelkan::host {

// One frame of a strip: its number and its time.
struct StripFrame {
  int number;
  TimeValue time;
};

// The frames of scene side by side in one row, each captioned "frame N". A frame at which
// nothing of the scene can have changed since the frame before (sceneValidity) is the picture
// of that frame again, not rendered anew.
Image frameStrip(Scene& scene, const std::vector<StripFrame>& frames, const CaptionFont& font,
                 const TileRenderOptions& options);

}  // namespace zelkan::host
