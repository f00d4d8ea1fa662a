#pragma once

#include "sdk/DialogLayout.h"

// The host's "Output" rollout of a texture map's output object.
extern const DialogLayout kTextureOutputDialog;
