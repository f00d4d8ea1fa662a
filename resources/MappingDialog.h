#pragma once

#include "sdk/DialogLayout.h"

// The "Mapping" rollout of the coordinate block (dialog 112).
extern const DialogLayout kMappingDialogLayout;
