#include "host/render/ObjectRender.h"

#include <algorithm>
#include <array>

#include "host/render/RenderShadeContext.h"
#include "host/render/SampleAverage.h"

namespace zelkan::host {
namespace {

class ObjectPixelShader final : public PixelShader {
 public:
  ObjectPixelShader(Texmap& map, const RenderView& view, const PassOutputs& outputs)
      : map_(map),
        view_(view),
        outputs_(outputs),
        grid_(sampleGridFor(view.samples)),
        context_(view) {}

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
    shadeRowByPixel(*this, x, y, count, rows);
  }

 private:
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
