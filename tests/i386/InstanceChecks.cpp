/*
 * Creates one map through its descriptor, updates it at time 0 and evaluates it at two points,
 * tallying each result.
 */
#include "tests/i386/InstanceChecks.h"

#include <cmath>

#include "sdk/ClassDesc.h"
#include "sdk/CoreInterface.h"
#include "sdk/Interval.h"
#include "sdk/Reference.h"
#include "sdk/Texmap.h"
#include "tests/plugin/ClassTable.h"
#include "tests/support/TestShadeContext.h"

namespace {

bool isFinite(const AColor& c) {
  return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

}  // namespace

void CheckInstance(CheckTally& tally, ClassDesc2& cd) {
  GetCOREInterface()->SetTime(0);
  auto* map = dynamic_cast<Texmap*>(cd.Create(false));
  // Holds the map until the function ends, by whichever return.
  ReferenceHolder holder(map);
  if (!CHECK(tally, map != nullptr)) return;
  CHECK(tally, map->ClassID() == cd.ClassID());
  CHECK_EQ(tally, map->SuperClassID(), kTexmapSuperClass);
  Interval valid = FOREVER;
  map->Update(0, valid);
  TestShadeContext sc;
  for (const Point3& p : {Point3(0.3f, 0.7f, 0.1f), Point3(-2.5f, 4.0f, 13.0f)}) {
    sc.SetP(p);
    sc.SetPObj(p);
    const AColor c = map->EvalColor(sc);
    CHECK(tally, isFinite(c));
    // Compared exactly, so the map's mean must round as this does: the sum first, then the product
    // with 0.33333334f.
    CHECK_EQ(tally, map->EvalMono(sc), (c.r + c.g + c.b) * 0.33333334f);
  }
}
