/*
 * Paints the gradient band pixel by pixel and then the key markers below it. Everything is placed
 * through one ControlLayout made from the list's stored size, the same calculation that hit
 * testing uses. Colours stay floating point until toColorRef limits and rounds them to bytes.
 */
#include "maps/gradient/GradientControlPaint.h"

#include <algorithm>
#include <cmath>

#include "maps/gradient/GradientControlLayout.h"
#include "maps/gradient/GradientKeys.h"
#include "maps/gradient/KeyLookup.h"
#include "sdk/Window.h"

namespace gradientmap {

namespace {

constexpr COLORREF kFrame = RGB(0, 0, 0);
constexpr COLORREF kSelectedFrame = RGB(255, 255, 0);
// Grey levels of the checkerboard behind the band and the side of its squares.
constexpr float kCheckerLight = 204.0f / 255.0f;
constexpr float kCheckerDark = 153.0f / 255.0f;
constexpr int kCheckerSize = 8;

int channel(float v) {
  if (!(v > 0.0f)) return 0;  // below 0 or not a number
  if (v >= 1.0f) return 255;
  return static_cast<int>(std::lround(v * 255.0f));
}

COLORREF toColorRef(float r, float g, float b) { return RGB(channel(r), channel(g), channel(b)); }

// Squares are counted from the band's top left corner, and an even sum of column and row is light.
// Eight columns right of the corner in the top row the sum is 1, so the square is dark.
float checker(const ControlLayout& layout, int x, int y) {
  const int square = (x - layout.left) / kCheckerSize + (y - layout.bandTop) / kCheckerSize;
  return square % 2 == 0 ? kCheckerLight : kCheckerDark;
}

void paintBand(HDC dc, const GradientKeys& keys, const ControlLayout& layout) {
  for (int x = layout.left; x <= layout.right; ++x) {
    // The colour depends on the column alone, so one lookup serves all rows.
    const AColor c = keyColorAt(keys, positionAtColumn(layout, x));
    const float a = c.a > 0.0f ? std::min(c.a, 1.0f) : 0.0f;
    for (int y = layout.bandTop; y < layout.bandBottom; ++y) {
      // The key colour is weighted by alpha and the grey by the rest: alpha 0.5 with a channel of
      // 1 over a grey of 0.8 gives 0.5 + 0.4 = 0.9.
      const float behind = (1.0f - a) * checker(layout, x, y);
      SetPixel(dc, x, y, toColorRef(a * c.r + behind, a * c.g + behind, a * c.b + behind));
    }
  }
}

void paintMarker(HDC dc, const ControlLayout& layout, float position, const AColor& color,
                 bool selected) {
  const COLORREF frame = selected ? kSelectedFrame : kFrame;
  const int centre = columnOfPosition(layout, position);
  const RECT tick{centre, layout.bandBottom, centre + 1, layout.markerTop};
  FillRect(dc, &tick, frame);
  const RECT outer = markerRect(layout, position);
  FillRect(dc, &outer, frame);
  // Insetting by one pixel on each side leaves the outer fill visible as the frame. The inside
  // ignores the key's alpha.
  const RECT inner{outer.left + 1, outer.top + 1, outer.right - 1, outer.bottom - 1};
  FillRect(dc, &inner, toColorRef(color.r, color.g, color.b));
}

}  // namespace

void paintKeys(HDC dc, const GradientKeys& keys) {
  const ControlLayout layout = controlLayout(keys.width, keys.height);
  paintBand(dc, keys, layout);
  // The selected key's marker comes last, on top of any it overlaps.
  int selectedEntry = -1;
  // Entries are drawn in list order, so a later one covers an earlier one; entryAt breaks ties by
  // the same order, and the two must change together.
  for (int k = 0; k < keys.count(); ++k) {
    const auto i = static_cast<size_t>(k);
    if (keys.numbers[i] == keys.selected) {
      selectedEntry = k;
      continue;
    }
    paintMarker(dc, layout, keys.positions[i], keys.colors[i], false);
  }
  if (selectedEntry >= 0) {
    const auto i = static_cast<size_t>(selectedEntry);
    paintMarker(dc, layout, keys.positions[i], keys.colors[i], true);
  }
}

}  // namespace gradientmap
