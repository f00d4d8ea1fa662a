/*
 * Converts shading modes to and from their names and lights a flat map value with the context's
 * diffuse light at the bumped normal.
 */
#include "host/render/Shading.h"

#include "sdk/ShadeContext.h"
#include "sdk/Texmap.h"

namespace zelkan::host {

const std::vector<std::string>& shadingNames() {
  static const std::vector<std::string> names = {"flat", "lit"};
  return names;
}

std::optional<Shading> shadingFromName(const std::string& name) {
  if (name == "flat") return Shading::Flat;
  if (name == "lit") return Shading::Lit;
  return std::nullopt;
}

// Indexes by the enum's value, so the names must stay in the enum's order.
std::string shadingName(Shading shading) { return shadingNames()[size_t(shading)]; }

Rgba litByKeyLight(Texmap& map, ShadeContext& sc, const Rgba& flat) {
  // The normal must be bent before DiffuseIllum is asked for the light.
  sc.SetNormal(Normalize(sc.Normal() + map.EvalNormalPerturb(sc)));
  const Color light = sc.DiffuseIllum();
  // Written as 1 - k (1 - light), so that full light gives exactly 1 and the flat value.
  constexpr float kKey = 1.0f - kLitAmbient;
  // With kKey 0.75, no light leaves 0.25 of the value and half light 0.625.
  auto lit = [&](float value, float l) { return value * (1.0f - kKey * (1.0f - l)); };
  return {lit(flat.r, light.r), lit(flat.g, light.g), lit(flat.b, light.b), flat.a};
}

}  // namespace zelkan::host
