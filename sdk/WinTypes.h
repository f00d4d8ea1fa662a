#pragma once

#include <cstdint>

// The small set of Windows-shaped scalar types the headless user-interface model speaks.
// A window handle points at a window of that model (see sdk/Window.h).
class Window;
using HWND = Window*;
// A drawing surface: the pixel buffer of a window being painted (see sdk/PixelBuffer.h).
class PixelBuffer;
using HDC = PixelBuffer*;
using UINT = unsigned int;
using SHORT = int16_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using INT_PTR = intptr_t;
using LONG_PTR = intptr_t;
using LRESULT = intptr_t;
using BOOL = int;
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;
using HINSTANCE = void*;
using LPVOID = void*;
using LPCSTR = const char*;
using LPSTR = char*;

// A colour as the window model stores it: 0x00BBGGRR.
using COLORREF = uint32_t;
constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

// Line styles of a pen.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;

struct POINT {
  int x = 0;
  int y = 0;
};

struct RECT {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Two 16-bit halves packed into a message parameter: the low word first.
constexpr WORD LOWORD(uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr WPARAM MAKEWPARAM(int low, int high) {
  return static_cast<WPARAM>((static_cast<uint32_t>(low) & 0xFFFF) |
                             ((static_cast<uint32_t>(high) & 0xFFFF) << 16));
}
constexpr LPARAM MAKELPARAM(int low, int high) {
  return static_cast<LPARAM>(static_cast<int32_t>((static_cast<uint32_t>(low) & 0xFFFF) |
                                                  ((static_cast<uint32_t>(high) & 0xFFFF) << 16)));
}
// Signed mouse coordinates of a mouse message's lParam (a drag may leave the window).
constexpr int GET_X_LPARAM(LPARAM l) {
  return static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(l)));
}
constexpr int GET_Y_LPARAM(LPARAM l) {
  return static_cast<int16_t>(HIWORD(static_cast<uintptr_t>(l)));
}
