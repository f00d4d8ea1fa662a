#pragma once

#include <span>
#include <string_view>

// A dialog layout as data: the dialog's size and, per control, its id, kind, caption and place.
// The user-interface model builds a dialog window from it (sdk/Window.h).

enum class DialogControlKind {
  Static,       // a text label
  Group,        // a group frame with its title
  Image,        // a bitmap; clicking it notifies the dialog
  Edit,         // an edit field, alone or as a spinner's text
  Combo,        // a drop-down list
  List,         // a list box
  Button,       // a push button (also a custom button, a node pick button)
  CheckButton,  // a custom button that stays pressed (a lock button)
  Check,        // a check box
  Radio,        // a radio button; the radio buttons that follow one another form a group
  Spinner,      // the arrows of a numeric field
  ColorSwatch,  // a colour swatch
  MapButton,    // a button that shows and takes a texture map
  Custom,       // a control of a window class registered by name
};

// Ids of controls no code addresses (labels, frames).
inline constexpr int kUnnamedControl = -1;

struct DialogControl {
  constexpr DialogControl(int controlId, DialogControlKind controlKind, std::string_view text,
                          int left, int top, int w, int h, std::string_view windowClass = {})
      : id(controlId),
        kind(controlKind),
        caption(text),
        x(left),
        y(top),
        width(w),
        height(h),
        className(windowClass) {}

  int id = kUnnamedControl;
  DialogControlKind kind = DialogControlKind::Static;
  std::string_view caption;
  // Position and size in dialog units.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // The registered window class of a Custom control.
  std::string_view className;
};

struct DialogLayout {
  int id = 0;
  // Size in dialog units.
  int width = 0;
  int height = 0;
  std::span<const DialogControl> controls;
};
