/*
 * Edits the key lists stored in the main parameter block and rebuilds the sorted working copy from
 * them. Edits touch the block alone; they reach GradientKeys only with the next rebuildKeys, so
 * the caller has to bring one about. An entry's index in the block is its key number, whereas its
 * place in GradientKeys follows its position.
 */
#include "maps/gradient/KeyLists.h"

#include <algorithm>

#include "maps/gradient/KeyLookup.h"
#include "sdk/ParamBlock2.h"
#include "sdk/Texmap.h"

namespace gradientmap {

namespace {

constexpr KeyListParam kLists[] = {kKeyMaps, kKeyColors, kKeyPositions};

// Appends one key to the lists, first dropping the ignored entries beyond the key count, so
// that the new key's three entries share the next number.
void appendKey(IParamBlock2& block, float position, const AColor& color) {
  // Lists of 3, 5 and 4 entries are all cut to 3, and the new key becomes number 3.
  const int n = keyCount(block);
  for (KeyListParam list : kLists) block.Resize(list, n);
  block.Append(kKeyMaps, static_cast<Texmap*>(nullptr));
  block.Append(kKeyColors, color);
  block.Append(kKeyPositions, position);
}

}  // namespace

int keyCount(const IParamBlock2& block) {
  return std::min({block.Count(kKeyMaps), block.Count(kKeyColors), block.Count(kKeyPositions)});
}

void rebuildKeys(GradientKeys& keys, IParamBlock2& block, TimeValue t, Interval& valid) {
  block.GetValue(kInterpolationParam, t, keys.interpolation, valid);
  // The defaults stay in place for keys the block lacks, so even empty lists give two entries.
  clearKeys(keys);
  const int n = keyCount(block);
  for (int i = 0; i < n; ++i) {
    float position = 0.0f;
    AColor color;
    Texmap* map = nullptr;
    block.GetValue(kKeyPositions, t, position, valid, i);
    block.GetValue(kKeyMaps, t, map, valid, i);
    block.GetValue(kKeyColors, t, color, valid, i);
    if (i == 0) position = 0.0f;
    if (i == 1) position = 1.0f;
    setKey(keys, i, position, color, map);
    if (map) map->Update(t, valid);
  }
  sortKeys(keys);
  redrawControl(keys);
}

bool addKeyToLists(IParamBlock2& block, const GradientKeys& keys, float position) {
  // A key added at 0.25 between the default black and white under linear interpolation starts as
  // grey 0.25, which leaves the gradient's look unchanged.
  appendKey(block, position, keyColorAt(keys, position));
  return true;
}

bool moveKeyInLists(IParamBlock2& block, int number, float position, TimeValue t) {
  if (number >= 0 && number < keyCount(block)) {
    block.SetValue(kKeyPositions, t, position, number);
  }
  return true;
}

bool removeKeyFromLists(IParamBlock2& block, int number) {
  if (number == 0 || number == 1) return false;
  if (number >= 2 && number < keyCount(block)) {
    // Later keys move down one number: deleting key 2 turns key 3 into key 2.
    for (KeyListParam list : kLists) block.Delete(list, number, 1);
  }
  return true;
}

bool resetKeyLists(IParamBlock2& block) {
  for (KeyListParam list : kLists) block.Resize(list, 0);
  appendKey(block, 0.0f, AColor(0.0f, 0.0f, 0.0f, 1.0f));
  appendKey(block, 1.0f, AColor(1.0f, 1.0f, 1.0f, 1.0f));
  return true;
}

}  // namespace gradientmap
