#pragma once

#include "sdk/CoreInterface.h"

// Animate mode on and the host at time t while it lives; off again and time 0 afterwards, so
// that no test leaves the process animating.
class AnimateModeOn {
 public:
  explicit AnimateModeOn(TimeValue t = 0) {
    AnimateOn();
    GetCOREInterface()->SetTime(t);
  }
  ~AnimateModeOn() {
    AnimateOff();
    GetCOREInterface()->SetTime(0);
  }
  AnimateModeOn(const AnimateModeOn&) = delete;
  AnimateModeOn& operator=(const AnimateModeOn&) = delete;
};
