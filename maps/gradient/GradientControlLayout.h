#pragma once

#include "sdk/WinTypes.h"

namespace gradientmap {

struct GradientKeys;

// Where the key editor control draws: the gradient as a band across the top, and below it one
// marker per key, joined to the band by a tick in the key's column. Positions 0 to 1 run from
// column left to column right; the side margins leave room for the end keys' markers.
struct ControlLayout {
  int left = 0;  // the columns of positions 0 and 1
  int right = 0;
  int bandTop = 0;  // rows of the band, bottom excluded
  int bandBottom = 0;
  int markerTop = 0;  // rows of the markers, bottom excluded; the ticks fill the rows between
  int markerBottom = 0;
};

inline constexpr int kMarkerHalfWidth = 4;

ControlLayout controlLayout(int width, int height);

// The position shown in column x, limited to 0..1.
float positionAtColumn(const ControlLayout& layout, int x);
// The column showing position (limited to 0..1).
int columnOfPosition(const ControlLayout& layout, float position);
// The marker of a key at position, right and bottom excluded.
RECT markerRect(const ControlLayout& layout, float position);

// The entry whose marker holds (x, y), or -1. Of overlapping markers the one with the nearest
// centre wins, and at equal distance the one drawn on top: the selected key, then the later
// entry.
int entryAt(const GradientKeys& keys, const ControlLayout& layout, int x, int y);

}  // namespace gradientmap
