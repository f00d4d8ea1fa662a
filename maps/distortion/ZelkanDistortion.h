#pragma once

#include "shading/ZelkanTexmap.h"

// The distortion map: evaluates its "map3" at the point of its own coordinate mapping, moved
// along the bump of the distortion map "map1" by the strength (times the mono value of the
// strength map "map2"). The moved point reaches "map3" through a wrapped shading context in
// place of the coordinates the mapping type names. It has no pattern, colours, output object
// or curve of its own; maps switch, result cache, G-buffer id and output filter are left to
// "map3".
//
// The frame's update caches the strength and the switch; the evaluations read only that cache
// and may run on any number of threads.
class ZelkanDistortion : public ZelkanTexmap {
 public:
  ZelkanDistortion();

  // "map3"'s answers at the moved point; opaque black, 0 and the zero vector without "map3".
  AColor EvalColor(ShadeContext& sc) override;
  float EvalMono(ShadeContext& sc) override;
  Point3 EvalNormalPerturb(ShadeContext& sc) override;

  // Index 0 is the main block, any other the coordinate block.
  IParamBlock2* GetParamBlock(int i) override;
  // The main block when id is its id, the coordinate block otherwise.
  IParamBlock2* GetParamBlockByID(BlockID id) override;

 protected:
  // The strength and the switch are the frame's distortion input: nothing of its own to read.
  void ReadParams(TimeValue, Interval&) override {}
  bool Shade(ShadeContext& sc, AColor& c) override;
  bool ShadeBump(ShadeContext& sc, Point3& n) override;

 private:
  // ask("map3", w) at the moved point, or neutral without "map3".
  template <class Answer, class Question>
  Answer distorted(ShadeContext& sc, const Answer& neutral, Question ask) const;
};
