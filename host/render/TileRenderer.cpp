#include "host/render/TileRenderer.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_arena.h>

#include <algorithm>

#include "host/core/StopRequest.h"
#include "host/render/ProgressBar.h"

namespace zelkan::host {

Image renderImage(int width, int height, const PixelShaderFactory& makeShader,
                  const TileRenderOptions& options) {
  // Every pixel is set by exactly one tile, in its worker: the memory is first touched there.
  Image image(width, height, Image::Unset());
  const int tilesAcross = (width + kTileSide - 1) / kTileSide;
  const int tilesDown = (height + kTileSide - 1) / kTileSide;
  ProgressBar progress(options.label, (long long)tilesAcross * tilesDown, options.showProgress);

  const auto cancelled = [&] {
    return options.cancel != nullptr && options.cancel->load(std::memory_order_relaxed);
  };
  auto renderTile = [&](int tile) {
    if (stopRequested() || cancelled()) return;
    const int x0 = (tile % tilesAcross) * kTileSide, y0 = (tile / tilesAcross) * kTileSide;
    const int x1 = std::min(x0 + kTileSide, width), y1 = std::min(y0 + kTileSide, height);
    std::unique_ptr<PixelShader> shader = makeShader();
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) image.at(x, y) = shader->shade(x, y);
    }
    progress.advance();
  };

  // One task per tile: tiles are large enough that finer scheduling would buy nothing.
  tbb::task_arena arena(options.threads > 0 ? options.threads : tbb::task_arena::automatic);
  arena.execute([&] {
    tbb::parallel_for(
        tbb::blocked_range<int>(0, tilesAcross * tilesDown, 1),
        [&](const tbb::blocked_range<int>& range) {
          for (int tile = range.begin(); tile < range.end(); ++tile) renderTile(tile);
        },
        tbb::simple_partitioner());
  });
  throwIfStopRequested();
  if (cancelled()) throw RenderCancelled();
  return image;
}

}  // namespace zelkan::host
