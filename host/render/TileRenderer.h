#pragma once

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
};

inline constexpr int kTileSide = 32;

// Fills a width x height image tile by tile, the tiles spread over the threads. Every pixel is
// computed alone from its own coordinates, so the image is the same bit for bit for any number
// of threads. Throws Interrupted (after the running tiles finish) when a stop is requested.
Image renderImage(int width, int height, const PixelShaderFactory& makeShader,
                  const TileRenderOptions& options);

}  // namespace zelkan::host
