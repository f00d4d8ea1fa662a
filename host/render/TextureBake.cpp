#include "host/render/TextureBake.h"

#include <algorithm>

#include "host/render/BakeShadeContext.h"

namespace zelkan::host {
namespace {

// One axis of the seamless blend: the weight of the wrapped copy and its shift (+1 or -1).
struct SeamBlend {
  float copyWeight = 0.0f;
  int shift = 0;
};

SeamBlend seamBlendAt(float coordinate) {
  const bool nearStart = coordinate < 0.5f;
  const float distance = nearStart ? coordinate : 1.0f - coordinate;
  const float t = std::clamp((kSeamBand - distance) / kSeamBand, 0.0f, 1.0f);
  return {0.5f * t * t * (3.0f - 2.0f * t), nearStart ? 1 : -1};
}

class BakePixelShader : public PixelShader {
 public:
  BakePixelShader(Texmap& map, const BakeSettings& settings)
      : map_(map),
        settings_(settings),
        context_(settings.width, settings.height, settings.filtering, settings.time) {}

  Rgba shade(int i, int j) override {
    if (!settings_.seamless) return at(i, j, 0, 0);
    const float u = (float(i) + 0.5f) / float(settings_.width);
    const float v = 1.0f - (float(j) + 0.5f) / float(settings_.height);
    const SeamBlend bu = seamBlendAt(u), bv = seamBlendAt(v);
    Rgba sum{};
    for (int copyU = 0; copyU < 2; ++copyU) {
      const float wu = copyU ? bu.copyWeight : 1.0f - bu.copyWeight;
      if (wu == 0.0f) continue;
      for (int copyV = 0; copyV < 2; ++copyV) {
        const float wv = copyV ? bv.copyWeight : 1.0f - bv.copyWeight;
        if (wv == 0.0f) continue;
        const Rgba c = at(i, j, copyU ? bu.shift : 0, copyV ? bv.shift : 0);
        const float w = wu * wv;
        sum = {sum.r + w * c.r, sum.g + w * c.g, sum.b + w * c.b, sum.a + w * c.a};
      }
    }
    return sum;
  }

 private:
  Rgba at(int i, int j, int shiftU, int shiftV) {
    context_.moveToPixel(i, j, shiftU, shiftV);
    return evaluateAov(map_, context_, settings_.aov, TangentFrame(), settings_.normalMap);
  }

  Texmap& map_;
  const BakeSettings& settings_;
  BakeShadeContext context_;
};

}  // namespace

PixelShaderFactory bakeShaders(Texmap& map, const BakeSettings& settings) {
  return [&map, &settings] { return std::make_unique<BakePixelShader>(map, settings); };
}

Image bakeTexture(Texmap& map, const BakeSettings& settings, const TileRenderOptions& options) {
  return renderImage(settings.width, settings.height, bakeShaders(map, settings), options);
}

}  // namespace zelkan::host
