/*
 * Keeps the one running drag in a function-local static: beginDrag fills it, dragTo turns mouse
 * columns into positions for the owner's moveKey, and endDrag clears it.
 */
#include "maps/gradient/GradientControlDrag.h"

#include "maps/gradient/GradientControlLayout.h"
#include "maps/gradient/GradientKeys.h"

namespace gradientmap {

namespace {

struct Drag {
  HWND window = nullptr;
  int number = -1;
  int grab = 0;
  int lastX = 0;
};

Drag& current() {
  static Drag drag;
  return drag;
}

}  // namespace

void beginDrag(HWND window, int number, int x, int grab) {
  current() = Drag{window, number, grab, x};
}

void dragTo(HWND window, GradientKeys& keys, int x) {
  Drag& drag = current();
  if (drag.window != window || !keys.owner || x == drag.lastX) return;
  const ControlLayout layout = controlLayout(keys.width, keys.height);
  drag.lastX = x;
  // A marker centred at column 50 and grabbed at 52 has grab 2, so a mouse at column 60 puts the
  // centre at 58.
  keys.owner->moveKey(drag.number, positionAtColumn(layout, x - drag.grab));
}

void endDrag(HWND window) {
  if (current().window == window) current() = Drag{};
}

}  // namespace gradientmap
