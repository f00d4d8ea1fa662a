#pragma once

namespace gradientmap {

struct GradientKeys;

// What the user does to the keys in the editor control, carried out on the list the control
// shows and, through the list's owner, on the map's key lists. Each leaves the selection on a
// key or at -1 (none), tells the map of a new selection and has the control repaint.

// Selects key number.
void selectKey(GradientKeys& keys, int number);

// Adds a key at position in the colour the gradient has there, and selects it.
void addKeyAt(GradientKeys& keys, float position);

// Removes key number; the end keys 0 and 1 stay. The selection follows its key through the
// renumbering, and goes with the removed key.
void removeKeyNumber(GradientKeys& keys, int number);

// Gives the map its two default keys; a selection of another key goes.
void resetAllKeys(GradientKeys& keys);

}  // namespace gradientmap
