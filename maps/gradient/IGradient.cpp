/*
 * Binds an editor window to this object through the window's user-data slot and destroys it with
 * the object; a null window is accepted throughout.
 */
#include "maps/gradient/IGradient.h"

#include "sdk/Window.h"

namespace gradientmap {

IGradient::IGradient(HWND window, GradientKeys* keys) : window_(window), keys_(keys) {
  if (window_) SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

IGradient::~IGradient() {
  if (window_) {
    // DestroyWindow still sends messages, and their handler must not find a pointer to this
    // half-destroyed object.
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

void IGradient::Enable(BOOL enable) {
  if (window_) EnableWindow(window_, enable);
}

bool IGradient::IsEnabled() const { return window_ != nullptr && IsWindowEnabled(window_) != 0; }

}  // namespace gradientmap
