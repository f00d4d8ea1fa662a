#pragma once

#include "sdk/DialogLayout.h"

// The noise map's "Parameters" rollout (dialog 101) and its "Map parameters" rollout
// (dialog 108).
extern const DialogLayout kNoiseParamsDialog;
extern const DialogLayout kNoiseMapParamsDialog;
