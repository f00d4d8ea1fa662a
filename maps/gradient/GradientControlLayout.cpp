/*
 * Converts between key positions and pixel columns and finds the marker under a point.
 * controlLayout derives the rows and columns from the control's size, and the other functions take
 * its result. Drawing and hit testing agree as long as both start from the same size.
 */
#include "maps/gradient/GradientControlLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "maps/gradient/GradientKeys.h"

namespace gradientmap {

namespace {

// The extra column keeps the end markers one column clear of the control's edges.
constexpr int kSideMargin = kMarkerHalfWidth + 1;
constexpr int kTopMargin = 2;
constexpr int kBottomMargin = 2;
constexpr int kMarkerHeight = 10;
constexpr int kTickLength = 3;

// Columns from position 0 to position 1; never 0, so that a tiny control still maps.
int span(const ControlLayout& layout) { return std::max(layout.right - layout.left, 1); }

bool contains(const RECT& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Whether entry a is drawn above entry b.
bool drawnAbove(const GradientKeys& keys, int a, int b) {
  // The selection is a key number while a and b are entry indices, so the numbers are looked up
  // before comparing.
  const bool aSelected = keys.numbers[static_cast<size_t>(a)] == keys.selected;
  const bool bSelected = keys.numbers[static_cast<size_t>(b)] == keys.selected;
  if (aSelected != bSelected) return aSelected;
  return a > b;
}

}  // namespace

ControlLayout controlLayout(int width, int height) {
  ControlLayout layout;
  layout.left = kSideMargin;
  // For a width of 111, left is 5 and right is 105, which puts 100 columns between positions 0 and
  // 1.
  layout.right = width - 1 - kSideMargin;
  layout.bandTop = kTopMargin;
  layout.markerBottom = height - kBottomMargin;
  layout.markerTop = layout.markerBottom - kMarkerHeight;
  // In a control too low for everything the band becomes empty rather than getting a negative
  // height.
  layout.bandBottom = std::max(layout.markerTop - kTickLength, layout.bandTop);
  return layout;
}

float positionAtColumn(const ControlLayout& layout, int x) {
  const float position = static_cast<float>(x - layout.left) / static_cast<float>(span(layout));
  return std::clamp(position, 0.0f, 1.0f);
}

int columnOfPosition(const ControlLayout& layout, float position) {
  if (!(position > 0.0f)) return layout.left;  // below 0 or not a number
  position = std::min(position, 1.0f);
  // Rounds to the nearest column: with left 5 and a span of 100, position 0.256 gives 5 + 26 = 31.
  return layout.left + static_cast<int>(std::lround(position * static_cast<float>(span(layout))));
}

RECT markerRect(const ControlLayout& layout, float position) {
  const int centre = columnOfPosition(layout, position);
  return {centre - kMarkerHalfWidth, layout.markerTop, centre + kMarkerHalfWidth + 1,
          layout.markerBottom};
}

int entryAt(const GradientKeys& keys, const ControlLayout& layout, int x, int y) {
  int found = -1;
  int foundDistance = 0;
  for (int k = 0; k < keys.count(); ++k) {
    const float position = keys.positions[static_cast<size_t>(k)];
    if (!contains(markerRect(layout, position), x, y)) continue;
    const int distance = std::abs(x - columnOfPosition(layout, position));
    if (found < 0 || distance < foundDistance ||
        (distance == foundDistance && drawnAbove(keys, k, found))) {
      found = k;
      foundDistance = distance;
    }
  }
  return found;
}

}  // namespace gradientmap
