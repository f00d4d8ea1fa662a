#pragma once

#include "sdk/CurveControl.h"
#include "sdk/WinTypes.h"

// The host curve control as the maps use it: one curve over 0..1 that starts as the identity,
// drawn into a frame of the "Curve parameters" rollout.

// A new curve control from the host's class factory, or null when the host has none.
ICurveCtl* CreateCurveControl();

// Black pen, grey disabled pen, and at time t y 0 at point 0 and y 1 at point 1; the x
// values stay where the control put them.
void InitCurve(ICurve& curve, TimeValue t);

// Configures a new control: title, flags, ranges, one curve from (0, 0) to (1, 1).
void setupCurve(ICurveCtl* control);
// Embeds the control in frame and makes it take input.
void attachCurve(ICurveCtl* control, HWND frame);
void detachCurve(ICurveCtl* control);

// Curve 0 of control at (t, v), used as it comes: neither clamped nor renormalised.
float CurveValue(ICurveCtl& control, TimeValue t, float v);
