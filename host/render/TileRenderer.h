#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "host/image/Image.h"
#include "host/image/PixelRect.h"

namespace zelkan::host {

// Computes pixels for one thread at a time; a renderer makes one per thread and reuses it for
// the tiles that thread renders, so a pixel's value may depend on nothing but its coordinates.
// A picture may have several layers (one per output of a pass), computed together pixel by
// pixel.
class PixelShader {
 public:
  virtual ~PixelShader() = default;
  // Sets out[k] to the pixel's value in layer k, for every layer of the picture.
  virtual void shade(int x, int y, Rgba* out) = 0;
  // Sets rows[k][i] to the value of pixel (x + i, y) in layer k, for i < count (at most
  // kTileSide) and every layer: what shade gives for each of those pixels. A shader that can
  // compute a row together overrides it; this one calls shade pixel by pixel.
  virtual void shadeRow(int x, int y, int count, std::span<Rgba* const> rows);
};

// shadeRow's work pixel by pixel through shader.shade; a final shader class passes itself, so
// that the calls are not virtual.
template <class Shader>
void shadeRowByPixel(Shader& shader, int x, int y, int count, std::span<Rgba* const> rows) {
  constexpr size_t kFewLayers = 8;
  Rgba few[kFewLayers];
  std::vector<Rgba> many(rows.size() > kFewLayers ? rows.size() : 0);
  Rgba* pixel = many.empty() ? few : many.data();
  for (int i = 0; i < count; ++i) {
    shader.shade(x + i, y, pixel);
    for (size_t k = 0; k < rows.size(); ++k) rows[k][i] = pixel[k];
  }
}

using PixelShaderFactory = std::function<std::unique_ptr<PixelShader>()>;

struct TileRenderOptions {
  int threads = 0;  // 0: every core
  bool showProgress = false;
  const char* label = "rendering";
  // Raised by another thread to abandon the picture: tiles not yet started are skipped.
  const std::atomic<bool>* cancel = nullptr;
  // The part of the picture to render, in its pixel coordinates; empty: all of it.
  PixelRect region{};
};

// Thrown by renderImage when its picture was cancelled.
class RenderCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "the render was cancelled"; }
};

inline constexpr int kTileSide = 32;

class ProgressBar;

// Fills the layers of a width x height picture tile by tile, the tiles spread over the threads,
// or only options.region of it (pixel (x, y) of the images is then pixel (region.x + x,
// region.y + y) of the picture). Every pixel is computed alone from its own coordinates in the
// whole picture, so the images are the same bit for bit for any number of threads and any
// region is the same as that part of the whole. Throws Interrupted (after the running tiles
// finish) when a stop is requested, and RenderCancelled when options.cancel is raised.
std::vector<Image> renderLayers(int width, int height, int layers,
                                const PixelShaderFactory& makeShader,
                                const TileRenderOptions& options);

// The same for a picture of one layer.
Image renderImage(int width, int height, const PixelShaderFactory& makeShader,
                  const TileRenderOptions& options);

// The tiles of rect, kTileSide pixels a side from its top-left corner (those at its right and
// bottom edges smaller).
long long tileCount(const PixelRect& rect);

// Renders rect of the picture into layers (each rect.width x rect.height) on the threads of the
// calling task arena, advancing progress by one for each tile. Tiles not started when a stop is
// requested or options.cancel is raised are skipped; the caller checks for both afterwards.
void renderTiles(const PixelRect& rect, std::vector<Image>& layers,
                 const PixelShaderFactory& makeShader, const TileRenderOptions& options,
                 ProgressBar& progress);

// Layers images of rect's size, their pixels left for renderTiles to set.
std::vector<Image> unsetLayers(const PixelRect& rect, int layers);

// Throws Interrupted when a stop was requested and RenderCancelled when options.cancel is raised.
void throwIfAbandoned(const TileRenderOptions& options);

// The threads options.threads asks for, as a task arena takes them.
int arenaThreads(const TileRenderOptions& options);

}  // namespace zelkan::host
