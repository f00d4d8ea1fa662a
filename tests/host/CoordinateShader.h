#pragma once

#include <cmath>

#include "host/render/TileRenderer.h"

// A pixel's colour from its own coordinates, through enough float arithmetic that a pixel
// computed twice or written to the wrong place shows.
class CoordinateShader : public zelkan::host::PixelShader {
 public:
  void shade(int x, int y, zelkan::host::Rgba* out) override {
    const float fx = float(x), fy = float(y);
    *out = {fx, fy, std::sin(fx * 0.37f) * std::cos(fy * 0.11f), fx * 1000.0f + fy};
  }
};

inline zelkan::host::PixelShaderFactory coordinateShaders() {
  return [] { return std::make_unique<CoordinateShader>(); };
}
