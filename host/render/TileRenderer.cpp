#include "host/render/TileRenderer.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_arena.h>

#include <algorithm>

#include "host/core/StopRequest.h"
#include "host/render/ProgressBar.h"

namespace zelkan::host {
namespace {

bool cancelled(const TileRenderOptions& options) {
  return options.cancel != nullptr && options.cancel->load(std::memory_order_relaxed);
}

int tilesAlong(int side) { return (side + kTileSide - 1) / kTileSide; }

}  // namespace

long long tileCount(const PixelRect& rect) {
  return (long long)tilesAlong(rect.width) * tilesAlong(rect.height);
}

void renderTiles(const PixelRect& rect, Image& image, const PixelShaderFactory& makeShader,
                 const TileRenderOptions& options, ProgressBar& progress) {
  const int tilesAcross = tilesAlong(rect.width);
  auto renderTile = [&](long long tile) {
    if (stopRequested() || cancelled(options)) return;
    const int x0 = int(tile % tilesAcross) * kTileSide, y0 = int(tile / tilesAcross) * kTileSide;
    const int x1 = std::min(x0 + kTileSide, rect.width);
    const int y1 = std::min(y0 + kTileSide, rect.height);
    std::unique_ptr<PixelShader> shader = makeShader();
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) image.at(x, y) = shader->shade(rect.x + x, rect.y + y);
    }
    progress.advance();
  };
  // One task per tile: tiles are large enough that finer scheduling would buy nothing.
  tbb::parallel_for(
      tbb::blocked_range<long long>(0, tileCount(rect), 1),
      [&](const tbb::blocked_range<long long>& range) {
        for (long long tile = range.begin(); tile < range.end(); ++tile) renderTile(tile);
      },
      tbb::simple_partitioner());
}

void throwIfAbandoned(const TileRenderOptions& options) {
  throwIfStopRequested();
  if (cancelled(options)) throw RenderCancelled();
}

int arenaThreads(const TileRenderOptions& options) {
  return options.threads > 0 ? options.threads : tbb::task_arena::automatic;
}

Image renderImage(int width, int height, const PixelShaderFactory& makeShader,
                  const TileRenderOptions& options) {
  const PixelRect rect = options.region.empty() ? PixelRect{0, 0, width, height} : options.region;
  // Every pixel is set by exactly one tile, in its worker: the memory is first touched there.
  Image image(rect.width, rect.height, Image::Unset());
  ProgressBar progress(options.label, tileCount(rect), options.showProgress);
  tbb::task_arena arena(arenaThreads(options));
  arena.execute([&] { renderTiles(rect, image, makeShader, options, progress); });
  throwIfAbandoned(options);
  return image;
}

}  // namespace zelkan::host
