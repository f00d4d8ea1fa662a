#include "host/render/Aov.h"

#include "sdk/ShadeContext.h"
#include "sdk/Texmap.h"

namespace zelkan::host {
namespace {

constexpr float kAmbient = 0.1f;

// The normal bent by the map's perturbation, of unit length.
Point3 bentNormal(Texmap& map, ShadeContext& sc) {
  const Point3 bent = Normalize(sc.Normal() + map.EvalNormalPerturb(sc));
  sc.SetNormal(bent);
  return bent;
}

// The tangent-space normal with its tangent components scaled by strength, of unit length
// again; one with no length left (strength 0 on a normal bent a right angle) is flat.
Point3 strengthened(const Point3& t, float strength) {
  if (strength == 1.0f) return t;
  const Point3 scaled(strength * t.x, strength * t.y, t.z);
  const float length = Length(scaled);
  return length > 0.0f ? scaled / length : Point3(0.0f, 0.0f, 1.0f);
}

Rgba tangentSpaceNormal(const Point3& n, const Point3& normal, const TangentFrame& frame,
                        const NormalMapStyle& style) {
  // Gram-Schmidt: u made perpendicular to the unbent normal, v completing a right-handed frame
  // on the side the surface's own v tangent lies.
  const Point3 u = Normalize(frame.tangentU - normal * DotProd(frame.tangentU, normal));
  Point3 v = CrossProd(normal, u);
  if (DotProd(v, frame.tangentV) < 0.0f) v = -v;
  Point3 t = strengthened(Point3(DotProd(n, u), DotProd(n, v), DotProd(n, normal)), style.strength);
  if (style.y == NormalY::Down) t.y = -t.y;
  return {0.5f + 0.5f * t.x, 0.5f + 0.5f * t.y, 0.5f + 0.5f * t.z, 1.0f};
}

}  // namespace

const std::vector<std::string>& aovNames() {
  static const std::vector<std::string> names = {"color", "mono", "bump", "normal"};
  return names;
}

std::optional<Aov> aovFromName(const std::string& name) {
  const auto& names = aovNames();
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return Aov(i);
  }
  return std::nullopt;
}

std::string aovName(Aov aov) { return aovNames()[size_t(aov)]; }

Rgba evaluateAov(Texmap& map, ShadeContext& sc, Aov aov, const TangentFrame& frame,
                 const NormalMapStyle& style) {
  switch (aov) {
    case Aov::Color: {
      const AColor c = map.EvalColor(sc);
      return {c.r, c.g, c.b, c.a};
    }
    case Aov::Mono: {
      const float m = map.EvalMono(sc);
      return {m, m, m, 1.0f};
    }
    case Aov::Bump: {
      bentNormal(map, sc);
      const Color light = sc.DiffuseIllum();
      auto lit = [](float l) { return kAmbient + (1.0f - kAmbient) * l; };
      return {lit(light.r), lit(light.g), lit(light.b), 1.0f};
    }
    case Aov::Normal: {
      const Point3 normal = sc.Normal();
      return tangentSpaceNormal(bentNormal(map, sc), normal, frame, style);
    }
  }
  return {};
}

}  // namespace zelkan::host
