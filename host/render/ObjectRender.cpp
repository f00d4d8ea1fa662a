#include "host/render/ObjectRender.h"

#include <algorithm>
#include <array>
#include <vector>

#include "host/render/RenderShadeContext.h"
#include "host/render/SampleAverage.h"
#include "sdk/TexmapRun.h"

namespace zelkan::host {
namespace {

class ObjectPixelShader final : public PixelShader {
 public:
  ObjectPixelShader(Texmap& map, const RenderView& view, const PassOutputs& outputs)
      : map_(map),
        view_(view),
        outputs_(outputs),
        grid_(sampleGridFor(view.samples)),
        context_(view) {
    // A row of one colour sample a pixel goes to a map that takes runs in one call (lit or
    // not: the light is applied sample by sample after it); several samples and other outputs
    // are shaded pixel by pixel.
    const bool runnable =
        grid_.count() == 1 && outputs.size() == 1 && outputs.front() == Aov::Color;
    run_ = runnable ? GetTexmapRun(map) : nullptr;
    if (run_ == nullptr) return;
    runContexts_.reserve(size_t(kTileSide));
    for (int i = 0; i < kTileSide; ++i) runContexts_.emplace_back(view);
  }

  void shade(int x, int y, Rgba* out) override {
    const size_t count = outputs_.size();
    if (grid_.count() == 1) {
      if (!context_.moveToSample(x, y, SubSample())) {
        std::fill_n(out, count, Rgba{});
        return;
      }
      evaluate(out);
      for (size_t k = 0; k < count; ++k) out[k] = SampleAverage::ofOne(out[k]);
      return;
    }
    std::array<SampleAverage, kMaxPassOutputs> average;
    std::array<Rgba, kMaxPassOutputs> values;
    for (int i = 0; i < grid_.count(); ++i) {
      if (!context_.moveToSample(x, y, subSampleOf(grid_, x, y, i))) {
        for (size_t k = 0; k < count; ++k) average[k].addMiss();
        continue;
      }
      evaluate(values.data());
      for (size_t k = 0; k < count; ++k) average[k].add(values[k]);
    }
    for (size_t k = 0; k < count; ++k) out[k] = average[k].pixel();
  }

  void shadeRow(int x, int y, int count, std::span<Rgba* const> rows) override {
    if (run_ == nullptr) return shadeRowByPixel(*this, x, y, count, rows);
    for (int start = 0; start < count; start += kTileSide) {
      runAt(x + start, y, std::min(kTileSide, count - start), rows[0] + start);
    }
  }

 private:
  // Pixels (x + i, y) for i < count (at most kTileSide) through the map's run interface: those
  // whose ray meets the object (hits_) in one call, the others transparent black.
  void runAt(int x, int y, int count, Rgba* out) {
    std::array<int, kTileSide> place;
    int n = 0;
    for (int i = 0; i < count; ++i) {
      RenderShadeContext& sc = runContexts_[size_t(i)];
      if (sc.moveToPixel(x + i, y)) {
        hits_[size_t(n)] = &sc;
        place[size_t(n++)] = i;
      } else {
        out[i] = Rgba{};
      }
    }
    std::array<AColor, kTileSide> colours;
    run_->EvalColorRun(hits_.data(), n, colours.data());
    for (int k = 0; k < n; ++k) {
      const AColor& c = colours[size_t(k)];
      Rgba value{c.r, c.g, c.b, c.a};
      if (view_.shading == Shading::Lit) value = litByKeyLight(map_, *hits_[size_t(k)], value);
      out[place[size_t(k)]] = SampleAverage::ofOne(value);
    }
  }

  // The outputs at the sample the context was moved to.
  void evaluate(Rgba* values) {
    evaluateOutputs(map_, context_, outputs_, view_.shading,
                    {context_.tangentU(), context_.tangentV()}, view_.normalMap, values);
  }

  Texmap& map_;
  const RenderView& view_;
  const PassOutputs& outputs_;
  SampleGrid grid_;
  RenderShadeContext context_;
  ITexmapRun* run_ = nullptr;
  std::vector<RenderShadeContext> runContexts_;
  std::array<ShadeContext*, kTileSide> hits_{};
};

}  // namespace

std::vector<Image> renderOnObject(Texmap& map, const RenderView& view, const PassOutputs& outputs,
                                  const TileRenderOptions& options) {
  checkPassOutputs(outputs);
  return renderLayers(
      view.width, view.height, int(outputs.size()),
      [&] { return std::make_unique<ObjectPixelShader>(map, view, outputs); }, options);
}

}  // namespace zelkan::host
