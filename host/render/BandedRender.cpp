#include "host/render/BandedRender.h"

#include <tbb/parallel_pipeline.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <optional>

#include "host/core/StopRequest.h"
#include "host/render/ProgressBar.h"

namespace zelkan::host {

int bandRowsFor(int width, int layers) {
  const long long tileRowBytes =
      (long long)width * kTileSide * (long long)sizeof(Rgba) * std::max(layers, 1);
  return int(std::clamp(kBandBytes / std::max(tileRowBytes, 1LL), 1LL, 1LL << 20)) * kTileSide;
}

void renderBands(const PixelRect& rect, int bandRows, int layers,
                 const PixelShaderFactory& makeShader, const TileRenderOptions& options,
                 const BandWriter& write) {
  const int bands = int((rect.height + (long long)bandRows - 1) / bandRows);
  ProgressBar progress(options.label, tileCount(rect), options.showProgress);
  // Band k is held in slot k % 2: with at most two bands in flight, band k + 2 starts only once
  // band k is written. Only band numbers pass between the filters, so a pipeline cancelled by a
  // failure holds nothing of its own to free.
  std::optional<std::vector<Image>> slots[2];
  int next = 0;
  const auto number = [&](tbb::flow_control& control) {
    if (next == bands) control.stop();
    return next++;
  };
  const auto render = [&](int band) {
    const int top = rect.y + band * bandRows;
    const PixelRect rows{rect.x, top, rect.width,
                         int(std::min<long long>(bandRows, rect.bottom() - top))};
    std::vector<Image>& images = slots[band % 2].emplace(unsetLayers(rows, layers));
    renderTiles(rows, images, makeShader, options, progress);
    throwIfAbandoned(options);
    return band;
  };
  const auto hand = [&](int band) {
    write(*slots[band % 2]);
    slots[band % 2].reset();
  };
  tbb::task_arena arena(arenaThreads(options));
  arena.execute([&] {
    tbb::parallel_pipeline(
        2, tbb::make_filter<void, int>(tbb::filter_mode::serial_in_order, number) &
               tbb::make_filter<int, int>(tbb::filter_mode::parallel, render) &
               tbb::make_filter<int, void>(tbb::filter_mode::serial_in_order, hand));
  });
  throwIfAbandoned(options);
}

}  // namespace zelkan::host
