#pragma once

#include "host/image/Image.h"
#include "host/render/SampleOutputs.h"
#include "host/render/TileRenderer.h"
#include "sdk/Interval.h"

class Texmap;

namespace zelkan::host {

struct BakeSettings {
  int width = 256, height = 256;
  bool filtering = true;
  TimeValue time = 0;
  NormalMapStyle normalMap;
  // Blend the map with its copies shifted by one whole tile near the borders (see bakeTexture).
  bool seamless = false;
  // Samples per texel (1 to kMaxPixelSamples), spread over it as a render spreads them over a
  // pixel and averaged: they supersample maps that do not filter themselves.
  int samples = 1;
};

// Fraction of the image, from each border, over which a seamless bake blends.
inline constexpr float kSeamBand = 0.125f;

// The map over UVW channel 1 of the unit square, as BakeShadeContext lays it out. Seamless:
// along u, within kSeamBand of a border the result is (1 - w) f(u) + w f(u -+ 1), the copy
// taken from the far side (u + 1 near u = 0, u - 1 near u = 1), with w = 0.5 s((b - d) / b),
// d the distance to that border, b the band and s the smoothstep 3t^2 - 2t^3. Both borders
// then meet at 0.5 f(0) + 0.5 f(1), so the image tiles without a seam; v is treated the same
// way, and at corners the weights multiply (up to four evaluations). A map that already
// repeats once over the square comes out unchanged. With several samples a texel, each sample
// is that blend at its own place.
Image bakeTexture(Texmap& map, const BakeSettings& settings, Aov aov,
                  const TileRenderOptions& options);

// The pixel shaders of a bake of the outputs (one layer each), for a renderer of its own; map,
// settings and outputs must outlive them.
PixelShaderFactory bakeShaders(Texmap& map, const BakeSettings& settings,
                               const PassOutputs& outputs);

}  // namespace zelkan::host
