#pragma once

#include "maps/wood/pattern/WoodParams.h"

// Wood settings with every noise, the width and the gain variation off: rings follow the
// radius exactly, with a peak in the middle of each ring and thresholds 0 and 1.
inline woodmap::WoodParams quietWood(int woodType) {
  woodmap::WoodParams w;
  w.woodType = woodType;
  w.randomSeed = 12.345f;
  w.samples = 1;
  w.treshLow = 0.0f;
  w.treshHigh = 1.0f;
  w.skew = 0.5f;
  w.angleFreq = 1.0f;
  w.angleRad = 1.0f;
  return w;
}

// Settings of a new wood map: every noise on.
inline woodmap::WoodParams defaultWood(int woodType) {
  woodmap::WoodParams w;
  w.woodType = woodType;
  w.randomSeed = 12.345f;
  w.samples = 4;
  w.treshLow = 0.3f;
  w.treshHigh = 1.0f;
  w.skew = 0.75f;
  w.widthVariation = 0.5f;
  w.gainVariation = 0.75f;
  w.trunkStr = 1.0f;
  w.trunkFreq = 0.04f;
  w.radialStr = 0.25f;
  w.radialFreq = 0.1f;
  w.radialZ = 0.01f;
  w.angleStr = 0.1f;
  w.angleFreq = 1.0f;
  w.angleRad = 15.0f;
  return w;
}
