/*
 * Keeps the keys in four parallel lists, where one index describes one key. A key is known by its
 * number, which travels with it when sorting changes its index; functions taking a number find the
 * entry through entryOf. Edits must touch all four lists alike.
 */
#include "maps/gradient/GradientKeys.h"

#include <algorithm>
#include <utility>

#include "sdk/Window.h"

namespace gradientmap {

namespace {

// Index of the entry holding key number, or -1.
int entryOf(const GradientKeys& keys, int number) {
  const auto it = std::find(keys.numbers.begin(), keys.numbers.end(), number);
  return it == keys.numbers.end() ? -1 : static_cast<int>(it - keys.numbers.begin());
}

float clampPosition(float position) {
  if (!(position >= 0.0f)) return 0.0f;  // below 0 or not a number
  return std::min(position, 1.0f);
}

}  // namespace

GradientKeys::GradientKeys(GradientMap* ownerMap) : owner(ownerMap) {
  clearKeys(*this);
  sortKeys(*this);
}

// The selection, owner and window are left alone, so a caller that drops the selected key must
// settle the selection itself.
void clearKeys(GradientKeys& keys) {
  keys.maps.clear();
  keys.positions.clear();
  keys.colors.clear();
  keys.numbers.clear();
  setKey(keys, 0, 0.0f, AColor(0.0f, 0.0f, 0.0f, 1.0f), nullptr);
  setKey(keys, 1, 1.0f, AColor(1.0f, 1.0f, 1.0f, 1.0f), nullptr);
}

// Overwrites the key if its number is present and appends it otherwise. Neither case restores the
// order; sortKeys has to follow.
void setKey(GradientKeys& keys, int number, float position, const AColor& color, Texmap* map) {
  // Limiting the position also keeps NaN out of the comparisons in sortKeys.
  position = clampPosition(position);
  const int k = entryOf(keys, number);
  if (k < 0) {
    keys.maps.push_back(map);
    keys.positions.push_back(position);
    keys.colors.push_back(color);
    keys.numbers.push_back(number);
    return;
  }
  const auto i = static_cast<size_t>(k);
  keys.maps[i] = map;
  keys.positions[i] = position;
  keys.colors[i] = color;
}

// Here a and b are entry indices, not key numbers; an index out of range makes the call do
// nothing.
void swapKeys(GradientKeys& keys, int a, int b) {
  if (a < 0 || b < 0 || a >= keys.count() || b >= keys.count()) return;
  const auto i = static_cast<size_t>(a);
  const auto j = static_cast<size_t>(b);
  std::swap(keys.maps[i], keys.maps[j]);
  std::swap(keys.positions[i], keys.positions[j]);
  std::swap(keys.colors[i], keys.colors[j]);
  std::swap(keys.numbers[i], keys.numbers[j]);
}

// Insertion sort by position. The strict comparison leaves keys at equal positions in their order.
// Positions 0, 1, 0.4 with numbers 0, 1, 2 become 0, 0.4, 1 with numbers 0, 2, 1.
void sortKeys(GradientKeys& keys) {
  for (int i = 1; i < keys.count(); ++i) {
    for (int j = i; j > 0 && keys.positions[static_cast<size_t>(j)] <
                                 keys.positions[static_cast<size_t>(j - 1)];
         --j) {
      swapKeys(keys, j, j - 1);
    }
  }
}

Texmap* keyMap(const GradientKeys& keys, int number) {
  // Number -1 asks for the selected key's map.
  if (number == -1) {
    if (!keys.hasSelection()) return nullptr;
    number = keys.selected;
  }
  const int k = entryOf(keys, number);
  return k < 0 ? nullptr : keys.maps[static_cast<size_t>(k)];
}

void setKeyMap(GradientKeys& keys, int number, Texmap* map) {
  const int k = entryOf(keys, number);
  // Unlike setKey, an unknown number adds nothing.
  if (k >= 0) keys.maps[static_cast<size_t>(k)] = map;
}

void setSelectedMap(GradientKeys& keys, Texmap* map) {
  if (keys.hasSelection()) setKeyMap(keys, keys.selected, map);
}

void attachWindow(GradientKeys& keys, HWND window) {
  keys.window = window;
  RECT rect;
  // Detaching with a null window, or a failed size query, keeps the last known size.
  if (window && GetClientRect(window, &rect)) {
    keys.width = rect.right - rect.left;
    keys.height = rect.bottom - rect.top;
  }
}

void redrawControl(const GradientKeys& keys) {
  if (keys.window) InvalidateRect(keys.window, nullptr, TRUE);
}

}  // namespace gradientmap
