/*
 * Sets up a shading context from a sample point and asks a map for its answers there. The three
 * evaluations share one context, so their order matters if a map changes it, but nothing carries
 * over to the next point.
 */
#include "tests/crossbuild/SampleEval.h"

#include "sdk/Texmap.h"
#include "tests/support/TestShadeContext.h"

namespace {

constexpr int kMapChannel = 1;
// The channel on which a tile map publishes the number of the tile being shaded.
constexpr int kTileNumberChannel = 99;

// A footprint of 0.5 gives position steps of 0.5 along x and y and a UVW step of 0.5 on each axis.
// A footprint of 0 makes all of them zero and also turns filterMaps off.
void placeAt(TestShadeContext& sc, const SamplePoint& point) {
  const float f = point.footprint;
  const Point3 dx(f, 0.0f, 0.0f);
  const Point3 dy(0.0f, f, 0.0f);
  sc.SetP(point.p);
  sc.SetPObj(point.p);
  sc.SetUVW(kMapChannel, point.uvw);
  sc.SetDP(dx, dy);
  sc.SetDPObj(dx, dy);
  sc.SetDUVW(kMapChannel, Point3(f, f, f));
  sc.SetDPdUVW(kMapChannel, Point3(1.0f, 0.0f, 0.0f), Point3(0.0f, 1.0f, 0.0f),
               Point3(0.0f, 0.0f, 1.0f));
  sc.SetUVW(kTileNumberChannel, Point3(0.0f, 0.0f, point.tile));
  sc.SetNormals(point.normal);
  sc.mtlNum = point.material;
  sc.filterMaps = f > 0.0f;
}

}  // namespace

Sample EvaluateSample(Texmap& map, const SamplePoint& point) {
  TestShadeContext sc;
  placeAt(sc, point);
  Sample sample;
  sample.color = map.EvalColor(sc);
  sample.mono = map.EvalMono(sc);
  sample.bump = map.EvalNormalPerturb(sc);
  return sample;
}
