#pragma once

#include "sdk/Point2.h"
#include "sdk/WinTypes.h"

class ICurveCtl;

namespace curvecontrol {

// Where the curve control shows a value in its window. Pixel (0, height - 1), the lower left
// one, shows (x min, y min) when the scroll is (0, 0); a pixel further right shows x larger by
// 1 / zoom x, a pixel further up y larger by 1 / zoom y. A negative scroll moves the curves
// right and up by that many pixels.
class CurveView {
 public:
  CurveView(const ICurveCtl& control, int windowHeight);

  // False while a zoom is not a positive number: nothing can be shown then.
  bool usable() const;

  // The window position of a value, as unrounded pixels: the nearest pixel shows the value.
  double column(float x) const;
  double row(float y) const;
  // The pixel showing a value, rounded.
  POINT pixel(const Point2& value) const;

  // The x shown at a window column.
  float xAt(double column) const;
  // How far in value a move by this many pixels goes; right and up are positive.
  Point2 moveOf(int columns, int rows) const;

 private:
  float xMin_;
  float yMin_;
  Point2 zoom_;
  IPoint2 scroll_;
  int bottom_;
};

}  // namespace curvecontrol
