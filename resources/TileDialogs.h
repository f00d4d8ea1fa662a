#pragma once

#include "sdk/DialogLayout.h"

// The tile map's "Parameters" rollout (dialog 103) and its "Map parameters" rollout
// (dialog 107).
extern const DialogLayout kTileParamsDialog;
extern const DialogLayout kTileMapParamsDialog;
