#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/image/Image.h"
#include "sdk/Point3.h"

class ShadeContext;
class Texmap;

namespace zelkan::host {

// What a render or bake writes per pixel:
//  color   EvalColor with its alpha;
//  mono    EvalMono as grey, opaque;
//  bump    the surface lit by the scene's light after EvalNormalPerturb has bent its normal:
//          grey 0.1 + 0.9 * DiffuseIllum, opaque;
//  normal  the bent normal in the surface's tangent frame (u tangent, v tangent, normal),
//          stored as 0.5 + 0.5 * n: a tangent-space normal map, flat is (0.5, 0.5, 1), in
//          the convention NormalMapStyle gives.
enum class Aov { Color, Mono, Bump, Normal };

// Which way a normal map's green channel points: along the v tangent (up, as OpenGL and most
// engines take it) or against it (down, as Direct3D engines take it).
enum class NormalY { Up, Down };

// How the normal output is written: strength scales the bent normal's tangent components (the
// relief) before it is made unit length again, 1 keeping it as computed and 0 giving the flat
// normal; then green follows y.
struct NormalMapStyle {
  float strength = 1.0f;
  NormalY y = NormalY::Up;
  bool operator==(const NormalMapStyle&) const = default;
};

const std::vector<std::string>& aovNames();
std::optional<Aov> aovFromName(const std::string& name);
std::string aovName(Aov aov);

// The tangents of channel 1 at the shading point, in the context's camera space.
struct TangentFrame {
  Point3 tangentU{1.0f, 0.0f, 0.0f}, tangentV{0.0f, 1.0f, 0.0f};
};

// Evaluates map at the context's current point for the output, normals in style. Bump and
// normal change the context's normal.
Rgba evaluateAov(Texmap& map, ShadeContext& sc, Aov aov, const TangentFrame& frame,
                 const NormalMapStyle& style);

}  // namespace zelkan::host
