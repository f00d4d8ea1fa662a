/*
 * Evaluates another map at a displaced point. Colour, mono and bump requests all pass through one
 * template, which takes the mapped point, moves it, puts it into a wrapped context and asks "map3"
 * there; the callers differ just in the question and in the answer for a missing map. EvalColor
 * and EvalNormalPerturb go by way of Shade and ShadeBump, while EvalMono calls the template
 * directly.
 */
#include "maps/distortion/ZelkanDistortion.h"

#include "maps/distortion/DistortionParams.h"
#include "maps/distortion/DistortionTables.h"
#include "sdk/ParamBlock2.h"
#include "shading/ZelkanSC.h"

using namespace distortionmap;

ZelkanDistortion::ZelkanDistortion() : ZelkanTexmap(DistortionMapTables()) { Reset(); }

IParamBlock2* ZelkanDistortion::GetParamBlock(int i) {
  return Block(i == 0 ? kMainBlock : kCoordBlock);
}

IParamBlock2* ZelkanDistortion::GetParamBlockByID(BlockID id) {
  IParamBlock2* main = Block(kMainBlock);
  // Without a main block even the main id leads to the coordinate block.
  return main && main->ID() == id ? main : Block(kCoordBlock);
}

// The steps the three evaluations share. The mapped point is taken whether or not a "None"
// tile mode rejects it; the distortion and strength maps see the host's context, "map3" the
// wrapped one.
template <class Answer, class Question>
Answer ZelkanDistortion::distorted(ShadeContext& sc, const Answer& neutral, Question ask) const {
  Texmap* map = SubMap(kSlotDistorted);
  if (!map) return neutral;
  Point3 p;
  Mapping().GetPoint(sc, p);
  ZelkanSC w(sc);
  // Moves p in place, so it must run before p is copied into the wrapper; it gets sc rather than w
  // to keep the substitution out of the distortion maps' own lookups.
  applyDistortion(sc, p);
  w.substType = Mapping().MappingType();
  w.substPoint = p;
  w.substChannel = Mapping().Channel();
  return ask(*map, w);
}

bool ZelkanDistortion::Shade(ShadeContext& sc, AColor& c) {
  // The neutral colour has alpha 1, so a missing "map3" gives opaque black rather than a
  // transparent hole.
  c = distorted(sc, AColor(0.0f, 0.0f, 0.0f, 1.0f),
                [](Texmap& map, ShadeContext& w) { return map.EvalColor(w); });
  return true;
}

bool ZelkanDistortion::ShadeBump(ShadeContext& sc, Point3& n) {
  n = distorted(sc, Point3(0.0f, 0.0f, 0.0f),
                [](Texmap& map, ShadeContext& w) { return map.EvalNormalPerturb(w); });
  return true;
}

AColor ZelkanDistortion::EvalColor(ShadeContext& sc) {
  AColor c;
  Shade(sc, c);
  return c;
}

float ZelkanDistortion::EvalMono(ShadeContext& sc) {
  return distorted(sc, 0.0f, [](Texmap& map, ShadeContext& w) { return map.EvalMono(w); });
}

Point3 ZelkanDistortion::EvalNormalPerturb(ShadeContext& sc) {
  Point3 n;
  ShadeBump(sc, n);
  return n;
}
