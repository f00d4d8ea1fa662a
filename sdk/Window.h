#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/DialogLayout.h"
#include "sdk/PixelBuffer.h"
#include "sdk/WinTypes.h"
#include "sdk/WindowMessages.h"

// The headless window model: a dialog is a tree of windows with ids, kinds, texts, enabled
// state, list items and check states. Messages reach a window's procedure synchronously.
// Windows-shaped calls below are the interface of plug-in code; the Window accessors let a
// test or a host read what a user would see.

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);
// The procedure of a dialog window; may carry state (a parameter map, a test's recorder).
using DialogHandler = std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)>;

// State a custom control keeps in its window (a spinner's value, a swatch's colour).
class ControlState {
 public:
  virtual ~ControlState() = default;
};

class Window {
 public:
  Window(DialogControlKind kind, int id, std::string text, Window* parent);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  DialogControlKind kind() const { return kind_; }
  int id() const { return id_; }
  bool isDialog() const { return isDialog_; }
  // The layout a dialog was built from, 0 for other windows.
  int dialogId() const { return dialogId_; }
  const std::string& className() const { return className_; }
  Window* parent() const { return parent_; }

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }

  // This window's own enabled flag; acceptsInput also asks its ancestors.
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool acceptsInput() const;
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }

  // Place relative to the parent and size, in pixels.
  const RECT& rect() const { return rect_; }
  int width() const { return rect_.right - rect_.left; }
  int height() const { return rect_.bottom - rect_.top; }

  // The direct child with this id, or nullptr.
  Window* child(int id) const;
  const std::vector<std::unique_ptr<Window>>& children() const { return children_; }

  // Items and selection of a combo or list box (-1: none).
  const std::vector<std::string>& items() const { return items_; }
  std::vector<std::string>& items() { return items_; }
  int selection() const { return selection_; }
  void setSelection(int index) { selection_ = index; }
  // Item text at the selection, empty when nothing is selected.
  std::string selectedText() const;

  bool isChecked() const { return checked_; }
  void setChecked(bool checked) { checked_ = checked; }

  LONG_PTR longPtr(int index) const;
  LONG_PTR setLongPtr(int index, LONG_PTR value);

  // Repaint requests made through InvalidateRect, counted over the window's life, and whether
  // one is still waiting for a WM_PAINT.
  int repaintRequests() const { return repaintRequests_; }
  bool needsPaint() const { return needsPaint_; }
  void requestRepaint();
  void markPainted() { needsPaint_ = false; }
  // What the window drew, sized to the window.
  PixelBuffer& pixels() { return pixels_; }
  const PixelBuffer& pixels() const { return pixels_; }

  ControlState* state() const { return state_.get(); }
  void setState(std::unique_ptr<ControlState> state) { state_ = std::move(state); }

  // Delivers a message to this window's procedure: its class procedure, its dialog handler
  // or the built-in behaviour of its kind.
  LRESULT deliver(UINT message, WPARAM wParam, LPARAM lParam);

  // Building blocks of the creation and destruction calls.
  Window* adopt(std::unique_ptr<Window> child);
  std::unique_ptr<Window> release(Window* child);
  void setRect(const RECT& rect);
  void makeDialog(int dialogId, DialogHandler handler);
  void setClassProcedure(std::string className, WNDPROC procedure);
  // Sends WM_DESTROY to this window and then to its descendants, once.
  void destroyTree();
  bool isDestroying() const { return destroying_; }

 private:
  LRESULT builtIn(UINT message, WPARAM wParam, LPARAM lParam);

  DialogControlKind kind_;
  int id_;
  std::string text_;
  Window* parent_;
  bool isDialog_ = false;
  int dialogId_ = 0;
  std::string className_;
  WNDPROC classProcedure_ = nullptr;
  DialogHandler dialogHandler_;
  bool enabled_ = true;
  bool visible_ = true;
  bool destroying_ = false;
  RECT rect_;
  std::vector<std::unique_ptr<Window>> children_;
  std::vector<std::string> items_;
  int selection_ = -1;
  bool checked_ = false;
  LONG_PTR userData_ = 0;
  LONG_PTR dialogUserData_ = 0;
  int repaintRequests_ = 0;
  bool needsPaint_ = false;
  PixelBuffer pixels_;
  std::unique_ptr<ControlState> state_;
};

// Dialog units to pixels of the model's dialog font.
constexpr int DialogUnitsToPixelsX(int units) { return units * 3 / 2; }
constexpr int DialogUnitsToPixelsY(int units) { return units * 13 / 8; }
BOOL MapDialogRect(HWND dialog, RECT* rect);

// Dialogs. A dialog is built from its layout, its controls created, then WM_INITDIALOG sent.
HWND CreateDialogFromLayout(const DialogLayout& layout, HWND parent, DialogHandler handler,
                            LPARAM initParam);
// Builds the dialog with this id from instance's own layouts or else the module-less ones
// (sdk/DialogLayouts.h); nullptr when no layout has that id.
HWND CreateDialogParamA(HINSTANCE instance, int dialogId, HWND parent, DLGPROC procedure,
                        LPARAM initParam);

// Window classes: a name and a window procedure that receives every message of the windows
// created with that class, starting with WM_CREATE.
struct WNDCLASSA {
  WNDPROC lpfnWndProc = nullptr;
  HINSTANCE hInstance = nullptr;
  LPCSTR lpszClassName = nullptr;
};
// FALSE when the name is already registered or the record is incomplete.
BOOL RegisterClassA(const WNDCLASSA* windowClass);
BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);
// Creates a child window of a registered class; nullptr for an unknown class.
HWND CreateWindowA(LPCSTR className, LPCSTR text, DWORD style, int x, int y, int width, int height,
                   HWND parent, int id, HINSTANCE instance, LPVOID param);
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Destroys a window and its children; a child is removed from its parent.
BOOL DestroyWindow(HWND window);

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// A control tells its dialog: message with wParam MAKEWPARAM(id, code) and lParam the control.
LRESULT NotifyParent(HWND control, UINT message, WORD code);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND window);
HWND GetParent(HWND window);

BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
BOOL ShowWindow(HWND window, int command);
BOOL IsWindowVisible(HWND window);

BOOL SetWindowTextA(HWND window, LPCSTR text);
int GetWindowTextA(HWND window, LPSTR buffer, int size);
int GetWindowTextLengthA(HWND window);
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
int GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size);

// Check boxes and radio buttons.
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
// Checks the button checkId and clears the other buttons with ids in firstId..lastId.
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);

// User data slots (GWLP_USERDATA, DWLP_USER); each answers the previous value.
LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value);
LONG_PTR GetWindowLongPtrA(HWND window, int index);
inline LONG_PTR SetWindowLongPtr(HWND window, int index, LONG_PTR value) {
  return SetWindowLongPtrA(window, index, value);
}
inline LONG_PTR GetWindowLongPtr(HWND window, int index) {
  return GetWindowLongPtrA(window, index);
}

BOOL GetClientRect(HWND window, RECT* rect);
// Asks for a repaint; the window draws at the next UpdateWindow.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
// Sends WM_PAINT when a repaint is waiting.
BOOL UpdateWindow(HWND window);

// Painting into the window's pixel buffer, between BeginPaint and EndPaint of WM_PAINT.
struct PAINTSTRUCT {
  HDC hdc = nullptr;
  RECT rcPaint;
};
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);
// Fills the rectangle (right and bottom excluded) with one colour.
int FillRect(HDC dc, const RECT* rect, COLORREF color);
