/*
 * Finds how long a picture stays unchanged by starting from FOREVER and narrowing it with the
 * interval of each thing found while walking the references below the scene's map. Parameter
 * blocks, curve points and maps each narrow the same running interval. The scene-level query then
 * narrows the result further for a sample object that ages.
 */
#include "host/render/SceneValidity.h"

#include <set>
#include <vector>

#include "sdk/CurveControl.h"
#include "sdk/Node.h"
#include "sdk/ParamBlock2.h"
#include "sdk/Texmap.h"

namespace zelkan::host {
namespace {

void narrowByCurves(const ICurveCtl& control, TimeValue t, Interval& valid) {
  for (int c = 0; c < control.GetNumCurves(); ++c) {
    const ICurve* curve = control.GetControlCurve(c);
    for (int i = 0; i < curve->GetNumPts(); ++i) curve->GetPoint(t, i, &valid);
  }
}

// Every reference target below root once, nodes left out: they are the scene's, not the map
// tree's.
void narrowByTree(ReferenceTarget* root, TimeValue t, Interval& valid) {
  std::set<ReferenceTarget*> seen;
  std::vector<ReferenceTarget*> pending = {root};
  while (!pending.empty()) {
    ReferenceTarget* target = pending.back();
    pending.pop_back();
    // A target shared by two maps is queued twice but handled once, and a reference cycle ends
    // here. Empty references are dropped too.
    if (target == nullptr || dynamic_cast<INode*>(target) != nullptr ||
        !seen.insert(target).second) {
      continue;
    }
    if (auto* block = dynamic_cast<IParamBlock2*>(target)) block->GetValidity(t, valid);
    if (auto* control = dynamic_cast<ICurveCtl*>(target)) narrowByCurves(*control, t, valid);
    if (auto* map = dynamic_cast<Texmap*>(target)) valid &= map->Validity(t);
    for (int i = 0; i < target->NumRefs(); ++i) pending.push_back(target->GetReference(i));
  }
}

}  // namespace

Interval mapTreeValidity(Scene& scene, TimeValue t) {
  Interval valid = FOREVER;
  if (Texmap* map = scene.map()) narrowByTree(map, t, valid);
  return valid;
}

Interval sceneValidity(Scene& scene, TimeValue t) {
  Interval valid = mapTreeValidity(scene, t);
  // An interval of the single instant t, so no two frames share a picture.
  if (scene.render.object == "particles") valid &= Interval(t, t);
  return valid;
}

}  // namespace zelkan::host
