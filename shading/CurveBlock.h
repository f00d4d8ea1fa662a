#pragma once

#include "sdk/ParamBlock2Desc.h"

// The curve block of the maps with a response curve. Its id and parameter ids are stored in
// scene files.
inline constexpr BlockID kCurveBlockID = 2;
enum CurveParamID : ParamID {
  curve_enable = 0,   // "enableCurve"
  curve_control = 1,  // "curveControl"
};

// The "Curve parameters" rollout: its dialog and the frame the curve control draws into.
inline constexpr int kCurveDialog = 104;
inline constexpr int kCurveFrame = 1008;

// The curve block as every map with a curve declares it; the map gives its descriptor, the
// reference that holds the block and the reference that holds the curve control.
class ZelkanCurveDesc : public ParamBlockDesc2 {
 public:
  ZelkanCurveDesc(ClassDesc2* owner, int blockRef, int curveRef);
};
