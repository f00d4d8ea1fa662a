#pragma once

#include "sdk/DialogLayout.h"

// The multi-texture map's "Parameters" rollout (dialog 114).
extern const DialogLayout kVarionParamsDialog;
