/*
 * Renders the frames in order into captioned pictures, repeating the previous picture while the
 * last rendered one stays valid, then sets them all in one row.
 */
#include "host/gallery/FrameStrip.h"

#include "host/gallery/ContactSheet.h"
#include "host/render/SceneRender.h"
#include "host/render/SceneValidity.h"

namespace zelkan::host {

Image frameStrip(Scene& scene, const std::vector<StripFrame>& frames, const CaptionFont& font,
                 const TileRenderOptions& options) {
  std::vector<CaptionedImage> cells;
  Interval unchanged = NEVER;
  for (const StripFrame& frame : frames) {
    const std::string caption = "frame " + std::to_string(frame.number);
    if (!cells.empty() && unchanged.InInterval(frame.time)) {
      cells.push_back({caption, cells.back().image});
      continue;
    }
    cells.push_back({caption, renderScene(scene, frame.time, Aov::Color, options)});
    // Repeated frames leave this interval alone: it belongs to the last picture actually rendered.
    unchanged = sceneValidity(scene, frame.time);
  }
  return contactSheet(cells, font, int(cells.size()));
}

}  // namespace zelkan::host
