/*
 * Renders a rectangle of a picture by cutting it into square tiles and running them as parallel
 * tasks that write straight into shared layers. No locking is needed for the pixels, since tiles
 * do not overlap. Shaders are kept per thread and reused from tile to tile. A stop or cancel only
 * makes the remaining tiles return early, so a caller of renderTiles has to call throwIfAbandoned
 * afterwards before using the images.
 */
#include "host/render/TileRenderer.h"

#include <tbb/blocked_range.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <utility>

#include "host/core/StopRequest.h"
#include "host/render/ProgressBar.h"

namespace zelkan::host {
namespace {

// Relaxed order is enough: only the flag's own value is read, and no other data is handed over
// through it.
bool cancelled(const TileRenderOptions& options) {
  return options.cancel != nullptr && options.cancel->load(std::memory_order_relaxed);
}

// Rounds up, so a side of 33 pixels takes 2 tiles and a side of 0 takes none.
int tilesAlong(int side) { return (side + kTileSide - 1) / kTileSide; }

}  // namespace

void PixelShader::shadeRow(int x, int y, int count, std::span<Rgba* const> rows) {
  shadeRowByPixel(*this, x, y, count, rows);
}

long long tileCount(const PixelRect& rect) {
  return (long long)tilesAlong(rect.width) * tilesAlong(rect.height);
}

void renderTiles(const PixelRect& rect, std::vector<Image>& layers,
                 const PixelShaderFactory& makeShader, const TileRenderOptions& options,
                 ProgressBar& progress) {
  const int tilesAcross = tilesAlong(rect.width);
  // The shaders idle between tiles, one per thread. A tile takes its thread's (or makes one
  // when a tile running on the same thread below it holds it) and leaves it there.
  tbb::enumerable_thread_specific<std::unique_ptr<PixelShader>> idle;
  auto renderTile = [&](long long tile) {
    // A skipped tile leaves its pixels unset and does not advance the progress.
    if (stopRequested() || cancelled(options)) return;
    // Tiles are numbered row by row: in a rect 100 wide, 4 tiles across, tile 5 starts at (32,
    // 32).
    const int x0 = int(tile % tilesAcross) * kTileSide, y0 = int(tile / tilesAcross) * kTileSide;
    const int x1 = std::min(x0 + kTileSide, rect.width);
    const int y1 = std::min(y0 + kTileSide, rect.height);
    std::unique_ptr<PixelShader>& slot = idle.local();
    // Moving the shader out leaves the slot null, which is how a nested tile on this thread knows
    // to make its own.
    std::unique_ptr<PixelShader> shader = slot ? std::move(slot) : makeShader();
    std::vector<Rgba*> rows(layers.size());
    for (int y = y0; y < y1; ++y) {
      for (size_t k = 0; k < layers.size(); ++k) rows[k] = &layers[k].at(x0, y);
      // The shader gets coordinates in the whole picture, while rows point into images that start
      // at the rect's corner. With rect.x at 100, column 0 of the image is pixel 100.
      shader->shadeRow(rect.x + x0, rect.y + y, x1 - x0, rows);
    }
    idle.local() = std::move(shader);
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
  // A stop request is checked first, so it wins when both are raised.
  throwIfStopRequested();
  if (cancelled(options)) throw RenderCancelled();
}

int arenaThreads(const TileRenderOptions& options) {
  return options.threads > 0 ? options.threads : tbb::task_arena::automatic;
}

std::vector<Image> unsetLayers(const PixelRect& rect, int layers) {
  // Every pixel is set by exactly one tile, in its worker: the memory is first touched there.
  std::vector<Image> images;
  images.reserve(size_t(layers));
  for (int k = 0; k < layers; ++k) images.emplace_back(rect.width, rect.height, Image::Unset());
  return images;
}

std::vector<Image> renderLayers(int width, int height, int layers,
                                const PixelShaderFactory& makeShader,
                                const TileRenderOptions& options) {
  const PixelRect rect = options.region.empty() ? PixelRect{0, 0, width, height} : options.region;
  std::vector<Image> images = unsetLayers(rect, layers);
  ProgressBar progress(options.label, tileCount(rect), options.showProgress);
  tbb::task_arena arena(arenaThreads(options));
  // Running inside the arena is what limits the tiles to its threads; execute returns once they
  // have finished or been skipped.
  arena.execute([&] { renderTiles(rect, images, makeShader, options, progress); });
  // Must come before the return, as an abandoned picture still has unset pixels.
  throwIfAbandoned(options);
  return images;
}

Image renderImage(int width, int height, const PixelShaderFactory& makeShader,
                  const TileRenderOptions& options) {
  return std::move(renderLayers(width, height, 1, makeShader, options).front());
}

}  // namespace zelkan::host
