#include "maps/gradient/GradientControl.h"

#include "maps/LibraryModule.h"
#include "maps/gradient/GradientControlDrag.h"
#include "maps/gradient/GradientControlEdits.h"
#include "maps/gradient/GradientControlLayout.h"
#include "maps/gradient/GradientControlPaint.h"
#include "maps/gradient/GradientKeys.h"
#include "maps/gradient/IGradient.h"
#include "resources/GradientDialog.h"
#include "resources/GradientMenu.h"
#include "sdk/KeyState.h"
#include "sdk/Menu.h"
#include "sdk/Window.h"

namespace gradientmap {

namespace {

// The class stays registered while this object lives: until the library is unloaded, so that
// no window is ever made with a procedure that has gone.
class ControlClass {
 public:
  ControlClass() {
    const WNDCLASSA windowClass{&gradientControlProc, LibraryModule(), kGradientEditorClass};
    registered_ = RegisterClassA(&windowClass) != FALSE;
  }
  ~ControlClass() {
    if (registered_) UnregisterClassA(kGradientEditorClass, LibraryModule());
  }
  ControlClass(const ControlClass&) = delete;
  ControlClass& operator=(const ControlClass&) = delete;

 private:
  bool registered_ = false;
};

// The list the control shows, or null while no IGradient is bound to it.
GradientKeys* boundKeys(HWND window) {
  auto* binding = reinterpret_cast<IGradient*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  return binding ? binding->Keys() : nullptr;
}

void paint(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  FillRect(dc, &ps.rcPaint, kControlBackground);
  if (const GradientKeys* keys = boundKeys(window)) paintKeys(dc, *keys);
  EndPaint(window, &ps);
}

void pressLeft(HWND window, GradientKeys& keys, int x, int y, bool alt) {
  const ControlLayout layout = controlLayout(keys.width, keys.height);
  const int entry = entryAt(keys, layout, x, y);
  if (alt) {
    if (entry < 0) {
      addKeyAt(keys, positionAtColumn(layout, x));
    } else {
      removeKeyNumber(keys, keys.numbers[static_cast<size_t>(entry)]);
    }
    return;
  }
  if (entry < 0) return;
  const int number = keys.numbers[static_cast<size_t>(entry)];
  const int centre = columnOfPosition(layout, keys.positions[static_cast<size_t>(entry)]);
  if (number != keys.selected) selectKey(keys, number);
  // The end keys are used at 0 and 1 wherever they are stored: they are not dragged.
  if (number >= 2) beginDrag(window, number, x, x - centre);
}

void openMenu(HWND window, GradientKeys& keys, int x, int y) {
  const ControlLayout layout = controlLayout(keys.width, keys.height);
  if (const int entry = entryAt(keys, layout, x, y); entry >= 0) {
    const int number = keys.numbers[static_cast<size_t>(entry)];
    if (number != keys.selected) selectKey(keys, number);
  }
  HMENU menu = LoadMenuA(LibraryModule(), kGradientMenuId);
  const int command =
      TrackPopupMenu(GetSubMenu(menu, 0), TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, x, y, 0,
                     window, nullptr);
  DestroyMenu(menu);
  switch (command) {
    case kCmdAddKey:
      addKeyAt(keys, positionAtColumn(layout, x));
      break;
    case kCmdRemoveKey:
      if (keys.hasSelection()) removeKeyNumber(keys, keys.selected);
      break;
    case kCmdResetKeys:
      resetAllKeys(keys);
      break;
    default:  // the help entry, or the menu dismissed
      break;
  }
}

}  // namespace

void registerGradientControl() { static const ControlClass controlClass; }

LRESULT gradientControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_CREATE:
      // A new window has yet to be drawn.
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_PAINT:
      paint(window);
      return 0;
    case WM_DESTROY:
      endDrag(window);
      return 0;
    default:
      break;
  }
  GradientKeys* keys = boundKeys(window);
  if (!keys) return DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    case WM_LBUTTONDOWN:
      // The message carries no Alt flag: Alt is read from the keyboard as the press arrives.
      pressLeft(window, *keys, x, y, GetKeyState(VK_MENU) < 0);
      return 0;
    case WM_MOUSEMOVE:
      // A button let go outside the control ends the drag where the key last was.
      if ((wParam & MK_LBUTTON) == 0) {
        endDrag(window);
      } else {
        dragTo(window, *keys, x);
      }
      return 0;
    case WM_LBUTTONUP:
      dragTo(window, *keys, x);
      endDrag(window);
      return 0;
    case WM_RBUTTONUP:
      openMenu(window, *keys, x, y);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace gradientmap
