#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

#include "host/image/Image.h"

namespace zelkan::host {

// Computes pixels for one thread at a time; a renderer makes one per tile.
class PixelShader {
 public:
  virtual ~PixelShader() = default;
  virtual Rgba shade(int x, int y) = 0;
};

using PixelShaderFactory = std::function<std::unique_ptr<PixelShader>()>;

struct TileRenderOptions {
  int threads = 0;  // 0: every core
  bool showProgress = false;
  const char* label = "rendering";
  // Raised by another thread to abandon the picture: tiles not yet started are skipped.
  const std::atomic<bool>* cancel = nullptr;
};

// Thrown by renderImage when its picture was cancelled.
class RenderCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "the render was cancelled"; }
};

inline constexpr int kTileSide = 32;

// Fills a width x height image tile by tile, the tiles spread over the threads. Every pixel is
// computed alone from its own coordinates, so the image is the same bit for bit for any number
// of threads. Throws Interrupted (after the running tiles finish) when a stop is requested, and
// RenderCancelled when options.cancel is raised.
Image renderImage(int width, int height, const PixelShaderFactory& makeShader,
                  const TileRenderOptions& options);

}  // namespace zelkan::host
