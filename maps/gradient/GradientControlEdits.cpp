#include "maps/gradient/GradientControlEdits.h"

#include "maps/gradient/GradientKeys.h"

namespace gradientmap {

namespace {

constexpr int kNoSelection = -1;

void showSelection(GradientKeys& keys) {
  keys.owner->keySelected();
  redrawControl(keys);
}

}  // namespace

void selectKey(GradientKeys& keys, int number) {
  if (!keys.owner) return;
  keys.selected = number;
  showSelection(keys);
}

void addKeyAt(GradientKeys& keys, float position) {
  if (!keys.owner) return;
  const int before = keys.count();
  keys.owner->addKey(position);
  // The new key takes the next number, which is the old count whenever the lists held the two
  // end keys; with fewer stored keys the new one fills an end key's place instead.
  if (keys.count() == before + 1) selectKey(keys, before);
}

void removeKeyNumber(GradientKeys& keys, int number) {
  if (!keys.owner || number < 2 || number >= keys.count()) return;
  // Set before the removal, so that the update it runs shows the key that stays selected.
  if (!keys.hasSelection() || keys.selected == number) {
    keys.selected = kNoSelection;
  } else if (keys.selected > number) {
    --keys.selected;
  }
  keys.owner->removeKey(number);
  showSelection(keys);
}

void resetAllKeys(GradientKeys& keys) {
  if (!keys.owner) return;
  // Only the end keys outlast the reset.
  if (keys.selected != 0 && keys.selected != 1) keys.selected = kNoSelection;
  keys.owner->resetKeys();
  showSelection(keys);
}

}  // namespace gradientmap
