#pragma once

#include "maps/gradient/GradientKeys.h"
#include "maps/gradient/GradientParams.h"
#include "sdk/Interval.h"

class IParamBlock2;

// The keys' persistent form: three parallel lists of the map's main block, indexed by key
// number. The key count is the shortest list's length; entries beyond it are ignored.
namespace gradientmap {

enum KeyListParam : int {
  kKeyMaps = p_submaps,
  kKeyColors = p_colors,
  kKeyPositions = p_positions,
};
// The block's "interpolation" parameter, read by the rebuild.
inline constexpr int kInterpolationParam = p_interpolation;

int keyCount(const IParamBlock2& block);

// Refills keys from the lists at t: the interpolation, the default keys, then every complete
// key (key 0 used at 0 and key 1 at 1 whatever is stored), each key map updated at t; sorted
// and repainted. valid is narrowed by what was read.
void rebuildKeys(GradientKeys& keys, IParamBlock2& block, TimeValue t, Interval& valid);

// The list edits behind the map's GradientMap operations. Each answers whether the map is
// to rebuild (false only where nothing is to happen at all).
//
// Appends a key at position with no map and keys' colour there; it gets the next number.
bool addKeyToLists(IParamBlock2& block, const GradientKeys& keys, float position);
// Stores position for key number when it is a key; unclamped, the rebuild limits it.
bool moveKeyInLists(IParamBlock2& block, int number, float position, TimeValue t);
// Deletes key number (2 and above) from the lists; the end keys 0 and 1 are refused.
bool removeKeyFromLists(IParamBlock2& block, int number);
// Appends the two default keys: black at 0 and white at 1.
bool resetKeyLists(IParamBlock2& block);

}  // namespace gradientmap
