#include "host/render/ObjectRender.h"

#include "host/render/RenderShadeContext.h"

namespace zelkan::host {
namespace {

class ObjectPixelShader : public PixelShader {
 public:
  ObjectPixelShader(Texmap& map, const RenderView& view, Aov aov)
      : map_(map), context_(view), aov_(aov), normalMap_(view.normalMap) {}

  Rgba shade(int x, int y) override {
    if (!context_.moveToPixel(x, y)) return {};
    return evaluateAov(map_, context_, aov_, {context_.tangentU(), context_.tangentV()},
                       normalMap_);
  }

 private:
  Texmap& map_;
  RenderShadeContext context_;
  Aov aov_;
  NormalMapStyle normalMap_;
};

}  // namespace

Image renderOnObject(Texmap& map, const RenderView& view, Aov aov,
                     const TileRenderOptions& options) {
  return renderImage(
      view.width, view.height, [&] { return std::make_unique<ObjectPixelShader>(map, view, aov); },
      options);
}

}  // namespace zelkan::host
