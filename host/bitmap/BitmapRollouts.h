#pragma once

#include "sdk/DialogLayout.h"

namespace zelkan::host {

// The rollouts of the host bitmap map: its file and filtering, and its UV generator.
inline constexpr int kBitmapRollout = 9200;
inline constexpr int kCoordinatesRollout = 9201;

extern const DialogLayout kBitmapRolloutLayout;
extern const DialogLayout kCoordinatesRolloutLayout;

// Makes both layouts findable for the rest of the process.
void registerBitmapRollouts();

}  // namespace zelkan::host
