#pragma once

#include "sdk/DialogLayout.h"

// The distortion map's "Parameters" rollout (dialog 106).
extern const DialogLayout kDistortionParamsDialog;
