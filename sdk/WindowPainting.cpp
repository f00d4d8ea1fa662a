/*
 * Handles repaint requests and drawing for whole windows. InvalidateRect records a request,
 * UpdateWindow answers it at once with WM_PAINT, and BeginPaint gives the handler the window's own
 * pixel buffer as its HDC, so drawing lands there directly.
 */
#include <algorithm>

#include "sdk/Window.h"

// Repaint requests and painting into a window's pixel buffer.

BOOL GetClientRect(HWND window, RECT* rect) {
  if (window == nullptr || rect == nullptr) return FALSE;
  *rect = {0, 0, window->width(), window->height()};
  return TRUE;
}

BOOL InvalidateRect(HWND window, const RECT*, BOOL) {
  if (window == nullptr) return FALSE;
  window->requestRepaint();
  return TRUE;
}

BOOL UpdateWindow(HWND window) {
  if (window == nullptr) return FALSE;
  if (window->needsPaint()) {
    window->deliver(WM_PAINT, 0, 0);
    // Marked here as well as in EndPaint, so a handler that never calls EndPaint does not leave
    // the request standing.
    window->markPainted();
  }
  return TRUE;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
  if (window == nullptr || paint == nullptr) return nullptr;
  paint->hdc = &window->pixels();
  paint->rcPaint = {0, 0, window->width(), window->height()};
  return paint->hdc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT*) {
  if (window == nullptr) return FALSE;
  window->markPainted();
  return TRUE;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  if (dc == nullptr) return 0;
  dc->set(x, y, color);
  return dc->at(x, y);
}

COLORREF GetPixel(HDC dc, int x, int y) { return dc != nullptr ? dc->at(x, y) : 0; }

int FillRect(HDC dc, const RECT* rect, COLORREF color) {
  if (dc == nullptr || rect == nullptr) return 0;
  // Clips to the buffer, with right and bottom exclusive: left -5 and right 10 on a buffer 8 wide
  // fill x 0 to 7. An empty rectangle draws nothing and still answers 1.
  const int left = std::max(rect->left, 0);
  const int top = std::max(rect->top, 0);
  const int right = std::min(rect->right, dc->width());
  const int bottom = std::min(rect->bottom, dc->height());
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) dc->set(x, y, color);
  }
  return 1;
}
