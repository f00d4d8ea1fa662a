#pragma once

#include "sdk/DialogLayout.h"

// The gradient map's "Parameters" rollout (dialog 109), with the key editor control 1040 of
// window class "CustGradient".
extern const DialogLayout kGradientParamsDialog;

inline constexpr int kGradientEditorControl = 1040;
inline constexpr const char* kGradientEditorClass = "CustGradient";
