/*
 * Evaluates a list of outputs one after another at a single shading point and applies the key
 * light to those shown lit. evaluateOutputs does not check its list, so checkPassOutputs has to be
 * called before the pass.
 */
#include "host/render/SampleOutputs.h"

#include <algorithm>
#include <stdexcept>

#include "sdk/ShadeContext.h"

namespace zelkan::host {
namespace {

bool shownLit(Aov aov, Shading shading) {
  return shading == Shading::Lit && (aov == Aov::Color || aov == Aov::Mono);
}

}  // namespace

void checkPassOutputs(const PassOutputs& outputs) {
  if (outputs.empty()) throw std::invalid_argument("a pass writes at least one output");
  for (auto o = outputs.begin(); o != outputs.end(); ++o) {
    // Searches only the entries before o: in {Color, Mono, Color} the third finds the first and
    // throws.
    if (std::find(outputs.begin(), o, *o) != o) {
      throw std::invalid_argument("a pass writes " + aovName(*o) + " twice");
    }
  }
}

void evaluateOutputs(Texmap& map, ShadeContext& sc, const PassOutputs& outputs, Shading shading,
                     const TangentFrame& frame, const NormalMapStyle& normalMap, Rgba* values) {
  for (size_t k = 0; k < outputs.size(); ++k) {
    if (k > 0) {
      sc.ResetCache();
      sc.SetNormal(sc.OrigNormal());
      sc.SetView(sc.OrigView());
    }
    const Rgba value = evaluateAov(map, sc, outputs[k], frame, normalMap);
    // The light is applied before the next reset, so it sees the normal as the evaluation left it.
    values[k] = shownLit(outputs[k], shading) ? litByKeyLight(map, sc, value) : value;
  }
}

}  // namespace zelkan::host
