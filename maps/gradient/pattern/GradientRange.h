#pragma once

namespace gradientmap {

// "rangeLoop": what happens to positions outside the range.
enum RangeLoop : int {
  kLoopStretch = 0,  // kept as they are: the end keys' colours
  kLoopTile = 1,     // repeated
  kLoopMirror = 2,   // repeated back and forth
  kLoopNone = 3,     // no colour outside the range
};

// Maps s from rangeMin..rangeMax onto 0..1 and applies loop. False when the position has no
// colour: under None, any position outside 0..1 (or not a number). Other loop values are
// taken as Stretch.
bool applyRange(float& s, float rangeMin, float rangeMax, int loop);

}  // namespace gradientmap
