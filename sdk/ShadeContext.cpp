/*
 * Supplies the default answers of a shading context and passes its cache calls on to the stores.
 * The defaults for the original normal, geometric normal and original view go through the virtual
 * Normal() and V(), so they follow whatever a derived context returns. Cached results lie in three
 * stores picked by value type, so a colour and a float of one map do not displace each other.
 */
#include "sdk/ShadeContext.h"

#include <algorithm>
#include <cmath>

void ShadeOutput::Reset(int elementCount) {
  flags = 0;
  c = Color();
  t = Color();
  ior = 1.0f;
  gbufId = 0;
  nElements = std::clamp(elementCount, 0, kMaxRenderElements);
  for (Color& value : elementVals) value = Color();
}

void ShadeContext::ResetCache() {
  colorCache_.Clear();
  floatCache_.Clear();
  vectorCache_.Clear();
}

Point3 ShadeContext::OrigNormal() { return Normal(); }

Point3 ShadeContext::GNormal() { return Normal(); }

Point3 ShadeContext::OrigView() { return V(); }

Point3 ShadeContext::ReflectVector() {
  const Point3 n = Normal();
  const Point3 v = V();
  return v - n * (2.0f * DotProd(v, n));
}

Point3 ShadeContext::RefractVector(float ior) {
  const Point3 n = Normal();
  const Point3 v = V();
  const float eta = backFace ? ior : 1.0f / ior;
  // Positive while the normal faces the viewer, because V points towards the surface.
  const float cosIn = -DotProd(v, n);
  const float k = 1.0f - eta * eta * (1.0f - cosIn * cosIn);
  // With ior 1.5 on a back face and cosIn 0.5, k = 1 - 2.25 * 0.75 = -0.6875, so the ray is
  // reflected. Written as a negation so that a NaN k also ends here instead of reaching the square
  // root.
  if (!(k >= 0.0f)) return ReflectVector();
  return v * eta + n * (eta * cosIn - std::sqrt(k));
}

Point3 ShadeContext::CamPos() { return {}; }

int ShadeContext::ProjType() { return PROJ_PERSPECTIVE; }

int ShadeContext::BumpBasisVectors(Point3[2], int, int) { return 0; }

Object* ShadeContext::GetEvalObject() { return nullptr; }

int ShadeContext::NodeID() { return -1; }

void ShadeContext::GetBGColor(Color& background, Color& transparency, bool) {
  background = Color();
  transparency = Color();
}

bool ShadeContext::GetCache(Texmap* map, AColor& c) { return colorCache_.Get(map, c); }

bool ShadeContext::GetCache(Texmap* map, float& f) { return floatCache_.Get(map, f); }

bool ShadeContext::GetCache(Texmap* map, Point3& p) { return vectorCache_.Get(map, p); }

void ShadeContext::PutCache(Texmap* map, const AColor& c) { colorCache_.Put(map, c); }

void ShadeContext::PutCache(Texmap* map, float f) { floatCache_.Put(map, f); }

void ShadeContext::PutCache(Texmap* map, const Point3& p) { vectorCache_.Put(map, p); }

void ShadeContext::SetGBufferID(int gbid) { out.gbufId = gbid; }
