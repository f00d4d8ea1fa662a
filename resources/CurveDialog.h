#pragma once

#include "sdk/DialogLayout.h"

// The "Curve parameters" rollout (dialog 104); the curve control draws itself into frame 1008.
extern const DialogLayout kCurveDialogLayout;
