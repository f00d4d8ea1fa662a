#pragma once

#include "sdk/WinTypes.h"

class ICurveCtl;

namespace curvecontrol {

inline constexpr COLORREF kBackground = RGB(255, 255, 255);
// Grid lines at every tenth of the X and Y ranges; the ranges' own edges are darker.
inline constexpr COLORREF kGridLine = RGB(220, 220, 220);
inline constexpr COLORREF kGridEdge = RGB(160, 160, 160);
inline constexpr COLORREF kSelectedPoint = RGB(255, 255, 0);
inline constexpr COLORREF kHandle = RGB(0, 0, 255);
// Pens wider than this are drawn this wide.
inline constexpr int kWidestPen = 16;

// Draws the control over the whole of window, between BeginPaint and EndPaint: background,
// grid, the shown curves with their pens, then their points and the handles of their selected
// bezier points. Dashed pens draw six columns of every nine, dotted pens every other column.
void paintCurveControl(HWND window, const ICurveCtl& control);

}  // namespace curvecontrol
