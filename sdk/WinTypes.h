#pragma once

#include <cstdint>

// The small set of Windows-shaped scalar types the headless user-interface model speaks.
// A window handle points at a window of that model (see sdk/Window.h).
class Window;
using HWND = Window*;
using UINT = unsigned int;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using INT_PTR = intptr_t;
using LRESULT = intptr_t;
using BOOL = int;
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;
using HINSTANCE = void*;
