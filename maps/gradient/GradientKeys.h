#pragma once

#include <vector>

#include "sdk/Color.h"
#include "sdk/WinTypes.h"

class Texmap;

namespace gradientmap {

// The edit operations the gradient editor control calls on the map that owns a key list.
// Each one rebuilds the list from the map's parameters and repaints the control.
class GradientMap {
 public:
  virtual ~GradientMap() = default;
  virtual void addKey(float position) = 0;
  virtual void moveKey(int number, float position) = 0;
  virtual void removeKey(int number) = 0;
  // The control has written a new selection into the list.
  virtual void keySelected() = 0;
  virtual void resetKeys() = 0;
};

// How a position between two keys is coloured.
enum Interpolation : int {
  kLinear = 0,
  kSmooth = 1,
  kSolidNearest = 2,
  kSolidLeft = 3,
  kSolidRight = 4,
};

// The keys of a gradient as the evaluation and the editor control use them, rebuilt from the
// map's parameter lists at every update. Entries are kept in four parallel arrays; after a
// rebuild they are sorted by position (equal positions by key number), the first sits at 0,
// the last at 1, and there are at least two.
struct GradientKeys {
  // Holds the two default keys: black at 0 (number 0) and white at 1 (number 1).
  explicit GradientKeys(GradientMap* owner = nullptr);

  int count() const { return static_cast<int>(positions.size()); }
  // The selection names an entry (0 <= selected < count).
  bool hasSelection() const { return selected >= 0 && selected < count(); }

  HWND window = nullptr;  // the attached editor control, or none
  GradientMap* owner = nullptr;
  int width = 0;  // control size in pixels, taken when attached
  int height = 0;
  std::vector<Texmap*> maps;  // not owned: the parameter block holds the references
  std::vector<float> positions;
  std::vector<AColor> colors;
  std::vector<int> numbers;  // key number of each entry
  int selected = 0;          // a key number; outside 0..count-1 means no selection
  int interpolation = kLinear;
};

// Drops every entry and adds the two default keys; selection, interpolation and window stay.
void clearKeys(GradientKeys& keys);

// Replaces the entry of key number in place, or appends one (order is restored by sortKeys).
// The position is limited to 0..1; one that is not a number becomes 0.
void setKey(GradientKeys& keys, int number, float position, const AColor& color, Texmap* map);

// Exchanges entries a and b; indices outside the list change nothing.
void swapKeys(GradientKeys& keys, int a, int b);

// Stable insertion sort by position: equal positions keep their order.
void sortKeys(GradientKeys& keys);

// The map of key number, or for -1 that of the selected key; null when there is none.
Texmap* keyMap(const GradientKeys& keys, int number);
// Stores map in key number, or in the selected key; nothing happens when there is none.
void setKeyMap(GradientKeys& keys, int number, Texmap* map);
void setSelectedMap(GradientKeys& keys, Texmap* map);

// Attaches the editor control window (taking its size) or, for null, detaches it.
void attachWindow(GradientKeys& keys, HWND window);
// Asks the attached control to repaint entirely; without a window nothing happens.
void redrawControl(const GradientKeys& keys);

}  // namespace gradientmap
