#include "host/render/BandedRender.h"

#include <tbb/parallel_pipeline.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <memory>

#include "host/core/StopRequest.h"
#include "host/render/ProgressBar.h"

namespace zelkan::host {

int bandRowsFor(int width) {
  const long long tileRowBytes = (long long)width * kTileSide * (long long)sizeof(Rgba);
  return int(std::clamp(kBandBytes / std::max(tileRowBytes, 1LL), 1LL, 1LL << 20)) * kTileSide;
}

void renderBands(const PixelRect& rect, int bandRows, const PixelShaderFactory& makeShader,
                 const TileRenderOptions& options, const BandWriter& write) {
  const int bands = int((rect.height + (long long)bandRows - 1) / bandRows);
  ProgressBar progress(options.label, tileCount(rect), options.showProgress);
  int next = 0;
  // The first filter hands out band numbers, the second renders them (two may be in flight),
  // the third writes them one at a time in order.
  const auto number = [&](tbb::flow_control& control) {
    if (next == bands) control.stop();
    return next++;
  };
  const auto render = [&](int band) {
    const int top = rect.y + band * bandRows;
    const PixelRect rows{rect.x, top, rect.width,
                         int(std::min<long long>(bandRows, rect.bottom() - top))};
    auto image = std::make_shared<Image>(rows.width, rows.height, Image::Unset());
    renderTiles(rows, *image, makeShader, options, progress);
    throwIfAbandoned(options);
    return std::shared_ptr<const Image>(std::move(image));
  };
  const auto hand = [&](const std::shared_ptr<const Image>& band) { write(*band); };
  tbb::task_arena arena(arenaThreads(options));
  arena.execute([&] {
    tbb::parallel_pipeline(
        2, tbb::make_filter<void, int>(tbb::filter_mode::serial_in_order, number) &
               tbb::make_filter<int, std::shared_ptr<const Image>>(tbb::filter_mode::parallel,
                                                                   render) &
               tbb::make_filter<std::shared_ptr<const Image>, void>(
                   tbb::filter_mode::serial_in_order, hand));
  });
  throwIfAbandoned(options);
}

}  // namespace zelkan::host
