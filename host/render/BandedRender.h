#pragma once

#include <functional>
#include <vector>

#include "host/image/Image.h"
#include "host/image/PixelRect.h"
#include "host/render/TileRenderer.h"

namespace zelkan::host {

// What a band of a picture takes at most while it is held, beyond the first tile row.
inline constexpr long long kBandBytes = 64LL << 20;

// The widest picture rendered in bands: a band is at least one row of tiles, and it must fit in
// an Image.
inline constexpr long long kMaxBandedWidth = kMaxImagePixels / kTileSide;

// Rows of a band of a picture width pixels wide with that many layers: whole rows of tiles, as
// many as kBandBytes holds, at least one.
int bandRowsFor(int width, int layers = 1);

// Takes the bands of a picture in order, from top to bottom: one image per layer.
using BandWriter = std::function<void(const std::vector<Image>& band)>;

// Renders rect of a picture of layers layers (see renderLayers) band after band, bands of
// bandRows rows (the last one shorter), and hands each to write in order, top to bottom. While
// a band is written the next one renders; at most two are held at once. Bands are made of the
// tiles renderLayers makes of them, so each is the same bit for bit as those rows of the whole
// for any number of threads. Throws Interrupted or RenderCancelled as renderLayers does, and
// whatever write throws; no band is written after a failure.
void renderBands(const PixelRect& rect, int bandRows, int layers,
                 const PixelShaderFactory& makeShader, const TileRenderOptions& options,
                 const BandWriter& write);

}  // namespace zelkan::host
