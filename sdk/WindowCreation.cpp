/*
 * Builds windows of the headless model from dialog layouts and from registered classes. Both
 * routes make a window, set it up, hand it to its parent and only then deliver the message that
 * starts it, WM_INITDIALOG for a dialog and WM_CREATE for a class window. They share one table of
 * classes, so a class has to be registered before a window that needs its procedure is made. A
 * parent takes ownership of the new window; without a parent, ownership passes to the caller
 * through the returned handle.
 */
#include <map>
#include <memory>
#include <string>

#include "sdk/DialogLayouts.h"
#include "sdk/Window.h"

// Making windows: dialogs from their layouts, and windows of registered classes.

namespace {

struct RegisteredClass {
  WNDPROC procedure = nullptr;
  HINSTANCE instance = nullptr;
};

// Window classes by name. Classes are shared like the host's; windows made from them are not.
std::map<std::string, RegisteredClass, std::less<>>& windowClasses() {
  // Built on the first call, so a registration made while other files' statics are initialised
  // already finds the table.
  static std::map<std::string, RegisteredClass, std::less<>> classes;
  return classes;
}

// Size is converted apart from position and then added, so controls of equal width in dialog units
// are equally wide in pixels wherever they stand.
RECT pixelRect(const DialogControl& control) {
  const int left = DialogUnitsToPixelsX(control.x);
  const int top = DialogUnitsToPixelsY(control.y);
  return {left, top, left + DialogUnitsToPixelsX(control.width),
          top + DialogUnitsToPixelsY(control.height)};
}

void createControl(Window& dialog, const DialogControl& control) {
  auto window =
      std::make_unique<Window>(control.kind, control.id, std::string(control.caption), &dialog);
  window->setRect(pixelRect(control));
  const std::string className(control.className);
  const auto& classes = windowClasses();
  const auto registered = classes.find(className);
  // A custom control of an unregistered class stays an inert window that answers 0.
  const bool hasProcedure =
      control.kind == DialogControlKind::Custom && registered != classes.end();
  if (control.kind == DialogControlKind::Custom) {
    window->setClassProcedure(className, hasProcedure ? registered->second.procedure : nullptr);
  }
  Window* created = dialog.adopt(std::move(window));
  // Sent last, when the control has its rectangle, procedure and place in the dialog. Built-in
  // kinds get no WM_CREATE.
  if (hasProcedure) created->deliver(WM_CREATE, 0, 0);
}

}  // namespace

// Works in place: a whole new RECT is built from the old edges before the assignment. The dialog
// is only checked for null and has no effect on the scale.
BOOL MapDialogRect(HWND dialog, RECT* rect) {
  if (dialog == nullptr || rect == nullptr) return FALSE;
  *rect = {DialogUnitsToPixelsX(rect->left), DialogUnitsToPixelsY(rect->top),
           DialogUnitsToPixelsX(rect->right), DialogUnitsToPixelsY(rect->bottom)};
  return TRUE;
}

HWND CreateDialogFromLayout(const DialogLayout& layout, HWND parent, DialogHandler handler,
                            LPARAM initParam) {
  auto dialog = std::make_unique<Window>(DialogControlKind::Static, kUnnamedControl, "", parent);
  dialog->makeDialog(layout.id, std::move(handler));
  dialog->setRect({0, 0, DialogUnitsToPixelsX(layout.width), DialogUnitsToPixelsY(layout.height)});
  // Controls come before WM_INITDIALOG, so the handler can already look them up by id.
  for (const DialogControl& control : layout.controls) createControl(*dialog, control);
  Window* created = parent != nullptr ? parent->adopt(std::move(dialog)) : dialog.release();
  created->deliver(WM_INITDIALOG, 0, initParam);
  return created;
}

HWND CreateDialogParamA(HINSTANCE instance, int dialogId, HWND parent, DLGPROC procedure,
                        LPARAM initParam) {
  const DialogLayout* layout = findDialogLayout(instance, dialogId);
  if (layout == nullptr) return nullptr;
  DialogHandler handler;
  if (procedure != nullptr) handler = procedure;
  return CreateDialogFromLayout(*layout, parent, std::move(handler), initParam);
}

BOOL RegisterClassA(const WNDCLASSA* windowClass) {
  if (windowClass == nullptr || windowClass->lpszClassName == nullptr ||
      windowClass->lpfnWndProc == nullptr) {
    return FALSE;
  }
  // try_emplace leaves an existing entry alone: registering a name twice answers FALSE and keeps
  // the first procedure.
  const bool added =
      windowClasses()
          .try_emplace(windowClass->lpszClassName,
                       RegisteredClass{windowClass->lpfnWndProc, windowClass->hInstance})
          .second;
  return added ? TRUE : FALSE;
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
  if (className == nullptr) return FALSE;
  return windowClasses().erase(className) == 1 ? TRUE : FALSE;
}

// Position and size are pixels here, not dialog units: x 10 with width 50 gives a right edge of
// 60. The answer to WM_CREATE is not looked at, so the procedure cannot refuse the window.
HWND CreateWindowA(LPCSTR className, LPCSTR text, DWORD, int x, int y, int width, int height,
                   HWND parent, int id, HINSTANCE, LPVOID param) {
  if (className == nullptr) return nullptr;
  const auto& classes = windowClasses();
  const auto registered = classes.find(className);
  if (registered == classes.end()) return nullptr;
  auto window =
      std::make_unique<Window>(DialogControlKind::Custom, id, text != nullptr ? text : "", parent);
  window->setClassProcedure(className, registered->second.procedure);
  window->setRect({x, y, x + width, y + height});
  Window* created = parent != nullptr ? parent->adopt(std::move(window)) : window.release();
  created->deliver(WM_CREATE, 0, reinterpret_cast<LPARAM>(param));
  return created;
}
