/*
 * Connects a curve control to the window it draws into. The window's state slot holds a link back
 * to the control, and the window procedure looks the control up through it for each message.
 * Holding the link and receiving messages are separate: turning drawing off removes the procedure
 * but leaves the link in place.
 */
#include "sdk/CurveControlWindow.h"

#include <utility>

#include "sdk/CurveControl.h"
#include "sdk/CurveControlPaint.h"

namespace curvecontrol {

namespace {

bool isMouseMessage(UINT message) {
  return message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP ||
         message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDOWN || message == WM_RBUTTONUP;
}

}  // namespace

CurveWindowLink::~CurveWindowLink() {
  // Null after release(), so a control that lets go first is not called back.
  if (control_ != nullptr) control_->windowGone();
}

CurveWindowLink* CurveWindowLink::of(HWND window) {
  return window != nullptr ? dynamic_cast<CurveWindowLink*>(window->state()) : nullptr;
}

bool CurveWindowLink::canTake(HWND window) {
  if (window == nullptr) return false;
  // Without a state, a window that already answers to a class name is refused.
  if (window->state() == nullptr) return window->className().empty();
  return of(window) != nullptr;
}

LRESULT curveControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CurveWindowLink* link = CurveWindowLink::of(window);
  ICurveCtl* control = link != nullptr ? link->control() : nullptr;
  if (control == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  if (message == WM_PAINT) {
    paintCurveControl(window, *control);
    return 0;
  }
  if (message == WM_ENABLE) {
    // Greyed or not, the curves change pens.
    InvalidateRect(window, nullptr, TRUE);
    return 0;
  }
  if (!isMouseMessage(message)) return DefWindowProcA(window, message, wParam, lParam);
  if (!control->IsActive() || !window->acceptsInput()) {
    // Drops a drag under way, so that it does not resume when input is allowed again.
    link->drag() = {};
    return 0;
  }
  takeMouse(window, *control, link->drag(), message, wParam,
            {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
  return 0;
}

}  // namespace curvecontrol

using curvecontrol::CurveWindowLink;

void ICurveCtl::SetCustomParentWnd(HWND parent) {
  if (parent != parent_) {
    // Done before the new window is checked, so a null or refused parent leaves the control with
    // no window.
    letWindowGo();
    if (CurveWindowLink::canTake(parent)) {
      // Replacing another control's link lets that control go.
      parent->setState(std::make_unique<CurveWindowLink>(this));
      parent_ = parent;
    }
  }
  routeWindow();
  Redraw();
}

void ICurveCtl::EnableDraw(BOOL on) {
  drawing_ = on != FALSE;
  routeWindow();
  Redraw();
}

void ICurveCtl::letWindowGo() {
  HWND window = std::exchange(parent_, nullptr);
  CurveWindowLink* link = CurveWindowLink::of(window);
  // The window may hold another control's link by now; that one must stay untouched.
  if (link == nullptr || link->control() != this) return;
  // Must precede setState(nullptr): destroying a link that still names this control would call its
  // windowGone().
  link->release();
  if (window->className() == curvecontrol::kCurveControlClass)
    window->setClassProcedure("", nullptr);
  window->setState(nullptr);
}

void ICurveCtl::routeWindow() {
  if (parent_ == nullptr) return;
  if (drawing_) {
    parent_->setClassProcedure(curvecontrol::kCurveControlClass, &curvecontrol::curveControlProc);
  } else if (parent_->className() == curvecontrol::kCurveControlClass) {
    parent_->setClassProcedure("", nullptr);
  }
}
