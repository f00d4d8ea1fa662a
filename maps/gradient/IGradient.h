#pragma once

#include "sdk/WinTypes.h"

namespace gradientmap {

struct GradientKeys;

// The key editor control, as the rollout holds it like the other custom controls: it binds
// the control's window to the key list it shows, through the window's user-data slot, so that
// the control's window procedure finds the list (and through its owner the map), and it greys
// the control or makes it live. It owns neither the list nor the map; it is made and destroyed
// by the gradient rollout's procedure.
class IGradient {
 public:
  IGradient(HWND window, GradientKeys* keys);
  // Clears the user-data slot first, then destroys the window.
  ~IGradient();
  IGradient(const IGradient&) = delete;
  IGradient& operator=(const IGradient&) = delete;

  HWND GetHwnd() const { return window_; }
  GradientKeys* Keys() const { return keys_; }
  // Shows another map's list (the rollout was handed to that map).
  void SetKeys(GradientKeys* keys) { keys_ = keys; }

  // A greyed control ignores the user's mouse.
  void Enable(BOOL enable = TRUE);
  void Disable() { Enable(FALSE); }
  bool IsEnabled() const;

 private:
  HWND window_;
  GradientKeys* keys_;
};

}  // namespace gradientmap
