#pragma once

#include "sdk/Color.h"

// The multi-texture map's colour variation: a gamma, a hue shift and a saturation scale, each
// a general value plus a random amplitude times a shift of -1..1 whose spread a distribution
// share sets.
namespace varionmap {

struct VarionAdjustments {
  float allGamma = 1.0f, allHue = 0.0f, allSat = 100.0f;
  float rndGamma = 0.0f, rndHue = 0.0f, rndSat = 0.0f;
  // Distribution shares 0..1; the gamma share is reversed (1 - "occ_gamma" / 100).
  float occGamma = 0.5f, occHue = 0.5f, occSat = 0.5f;
};

// The shift for share a and a uniform draw u in 0..1: draws below 1 - a spread over
// -1..2a - 1, the others over 2a - 1..1. A share below 0.00001 (or not a number) gives -1,
// one above 0.99999 gives 1.
float occurrenceShift(float a, float u);

// A hue in turns brought back once: above 1 it keeps its fraction, below 0 (or not a number)
// it gains one turn.
float wrapHue(float h);

// c varied by the draws u2 (gamma), u3 (hue) and u4 (saturation); alpha 1, every channel
// limited to 0..1.
AColor adjustColor(const AColor& c, const VarionAdjustments& adj, float u2, float u3, float u4);

}  // namespace varionmap
