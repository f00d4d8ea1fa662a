/*
 * Bakes a map into an image by giving the tile renderer a factory of pixel shaders, each with its
 * own shade context. A texel takes one of two paths: a whole row in one call through the map's run
 * interface, or sample by sample, where seamless bakes blend in shifted copies of the map. Both
 * paths finish through SampleAverage, so a texel is converted to its final pixel in the same way.
 */
#include "host/render/TextureBake.h"

#include <algorithm>
#include <array>
#include <vector>

#include "host/render/BakeShadeContext.h"
#include "host/render/SampleAverage.h"
#include "sdk/TexmapRun.h"

namespace zelkan::host {
namespace {

// One axis of the seamless blend: the weight of the wrapped copy and its shift (+1 or -1).
struct SeamBlend {
  float copyWeight = 0.0f;
  int shift = 0;
};

// At coordinate 0 the weight is 0.5 with shift +1; at 0.0625, half the band, t is 0.5 and the
// weight 0.25; from 0.125 inwards it is 0. Clamping t keeps the weight between 0 and 0.5.
SeamBlend seamBlendAt(float coordinate) {
  const bool nearStart = coordinate < 0.5f;
  const float distance = nearStart ? coordinate : 1.0f - coordinate;
  const float t = std::clamp((kSeamBand - distance) / kSeamBand, 0.0f, 1.0f);
  return {0.5f * t * t * (3.0f - 2.0f * t), nearStart ? 1 : -1};
}

using OutputValues = std::array<Rgba, kMaxPassOutputs>;

class BakePixelShader final : public PixelShader {
 public:
  BakePixelShader(Texmap& map, const BakeSettings& settings, const PassOutputs& outputs)
      : map_(map),
        settings_(settings),
        outputs_(outputs),
        grid_(sampleGridFor(settings.samples)),
        context_(settings.width, settings.height, settings.filtering, settings.time) {
    // A row of one colour sample a texel goes to a map that takes runs in one call; seamless
    // blends, several samples and other outputs are shaded texel by texel.
    const bool runnable = grid_.count() == 1 && !settings.seamless && outputs.size() == 1 &&
                          outputs.front() == Aov::Color;
    run_ = runnable ? GetTexmapRun(map) : nullptr;
    // The run contexts stay empty without a run interface, and shadeRow tests run_ before using
    // them.
    if (run_ == nullptr) return;
    runContexts_.assign(size_t(kTileSide), context_);
    // These pointers aim into runContexts_, so the vector must not be resized after this loop.
    for (int i = 0; i < kTileSide; ++i) runPointers_[size_t(i)] = &runContexts_[size_t(i)];
  }

  void shade(int i, int j, Rgba* out) override {
    // A single sample is written straight into out and converted in place, with no average to
    // accumulate.
    if (grid_.count() == 1) {
      sampleAt(i, j, SubSample(), out);
      for (size_t k = 0; k < outputs_.size(); ++k) out[k] = SampleAverage::ofOne(out[k]);
      return;
    }
    // Each output has its own average, while the samples are shared: one move of the context
    // serves every output.
    std::array<SampleAverage, kMaxPassOutputs> average;
    OutputValues values;
    for (int s = 0; s < grid_.count(); ++s) {
      sampleAt(i, j, subSampleOf(grid_, i, j, s), values.data());
      for (size_t k = 0; k < outputs_.size(); ++k) average[k].add(values[k]);
    }
    for (size_t k = 0; k < outputs_.size(); ++k) out[k] = average[k].pixel();
  }

  void shadeRow(int x, int y, int count, std::span<Rgba* const> rows) override {
    if (run_ == nullptr) return shadeRowByPixel(*this, x, y, count, rows);
    // The run arrays hold kTileSide entries, so a longer row is cut into pieces. Only rows[0] is
    // written because run_ is set only for a single output.
    for (int start = 0; start < count; start += kTileSide) {
      runAt(x + start, y, std::min(kTileSide, count - start), rows[0] + start);
    }
  }

 private:
  // Texels (x + i, y) for i < count (at most kTileSide) through the map's run interface.
  void runAt(int x, int y, int count, Rgba* out) {
    // Every context must be placed on its texel before the call, since the run reads them
    // together.
    for (int i = 0; i < count; ++i) runContexts_[size_t(i)].moveToPixel(x + i, y);
    std::array<AColor, kTileSide> colours;
    run_->EvalColorRun(runPointers_.data(), count, colours.data());
    for (int i = 0; i < count; ++i) {
      const AColor& c = colours[size_t(i)];
      out[i] = SampleAverage::ofOne({c.r, c.g, c.b, c.a});
    }
  }

  // The outputs at one sample of texel (i, j): blended with the wrapped copies when seamless.
  void sampleAt(int i, int j, const SubSample& sample, Rgba* values) {
    if (settings_.seamless) {
      blendedAt(i, j, sample, values);
    } else {
      at(i, j, sample, 0, 0, values);
    }
  }

  void blendedAt(int i, int j, const SubSample& sample, Rgba* sum) {
    const float u = float((double(i) + sample.x) / double(settings_.width));
    // Row 0 is the top of the image, where v is close to 1, so v falls as j grows.
    const float v = 1.0f - float((double(j) + sample.y) / double(settings_.height));
    const SeamBlend bu = seamBlendAt(u), bv = seamBlendAt(v);
    // The caller reuses this buffer from sample to sample, so the sum has to start afresh each
    // time.
    std::fill_n(sum, outputs_.size(), Rgba{});
    OutputValues copy;
    for (int copyU = 0; copyU < 2; ++copyU) {
      const float wu = copyU ? bu.copyWeight : 1.0f - bu.copyWeight;
      // Skipping zero weights leaves one evaluation away from the borders, two near one border and
      // four in a corner. The weights used add up to 1: at u = 0 with v in the middle, they are
      // 0.5 and 0.5.
      if (wu == 0.0f) continue;
      for (int copyV = 0; copyV < 2; ++copyV) {
        const float wv = copyV ? bv.copyWeight : 1.0f - bv.copyWeight;
        if (wv == 0.0f) continue;
        at(i, j, sample, copyU ? bu.shift : 0, copyV ? bv.shift : 0, copy.data());
        const float w = wu * wv;
        for (size_t k = 0; k < outputs_.size(); ++k) {
          const Rgba& c = copy[k];
          Rgba& s = sum[k];
          s = {s.r + w * c.r, s.g + w * c.g, s.b + w * c.b, s.a + w * c.a};
        }
      }
    }
  }

  // The context is moved first because the evaluation reads its current point. A bake is always
  // flat, never lit.
  void at(int i, int j, const SubSample& sample, int shiftU, int shiftV, Rgba* values) {
    context_.moveToSample(i, j, sample, shiftU, shiftV);
    evaluateOutputs(map_, context_, outputs_, Shading::Flat, TangentFrame(), settings_.normalMap,
                    values);
  }

  Texmap& map_;
  const BakeSettings& settings_;
  const PassOutputs& outputs_;
  SampleGrid grid_;
  BakeShadeContext context_;
  ITexmapRun* run_ = nullptr;
  std::vector<BakeShadeContext> runContexts_;
  std::array<ShadeContext*, kTileSide> runPointers_{};
};

}  // namespace

PixelShaderFactory bakeShaders(Texmap& map, const BakeSettings& settings,
                               const PassOutputs& outputs) {
  checkPassOutputs(outputs);
  // Captures references only, and each call makes a new shader, so threads do not share a context.
  return [&map, &settings, &outputs] {
    return std::make_unique<BakePixelShader>(map, settings, outputs);
  };
}

Image bakeTexture(Texmap& map, const BakeSettings& settings, Aov aov,
                  const TileRenderOptions& options) {
  // The shaders refer to this local, which is sound because renderImage returns only after they
  // are done.
  const PassOutputs outputs{aov};
  return renderImage(settings.width, settings.height, bakeShaders(map, settings, outputs), options);
}

}  // namespace zelkan::host
