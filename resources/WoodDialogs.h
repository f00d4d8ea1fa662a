#pragma once

#include "sdk/DialogLayout.h"

// The wood map's "Parameters" rollout (dialog 102) and its "Map parameters" rollout
// (dialog 105).
extern const DialogLayout kWoodParamsDialog;
extern const DialogLayout kWoodMapParamsDialog;
