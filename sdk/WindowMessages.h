#pragma once

#include "sdk/WinTypes.h"

// Message numbers and notification codes of the headless window model. The numbers are this
// model's own; code only ever uses the names.

// Window life and display.
inline constexpr UINT WM_CREATE = 0x0101;      // lParam: the creation parameter
inline constexpr UINT WM_DESTROY = 0x0102;     // sent before the children are destroyed
inline constexpr UINT WM_INITDIALOG = 0x0103;  // lParam: the dialog's initialisation parameter
inline constexpr UINT WM_SHOWWINDOW = 0x0104;  // wParam: TRUE when shown, FALSE when hidden
inline constexpr UINT WM_PAINT = 0x0105;       // the window should draw into its pixel buffer
inline constexpr UINT WM_SETTEXT = 0x0106;     // lParam: const char*
inline constexpr UINT WM_GETTEXT = 0x0107;     // wParam: buffer size, lParam: char* buffer
inline constexpr UINT WM_GETTEXTLENGTH = 0x0108;
inline constexpr UINT WM_ENABLE = 0x0109;  // wParam: TRUE when enabled

// A control tells its dialog what happened: wParam = MAKEWPARAM(control id, notification
// code), lParam = the control's window. Menu commands arrive with code 0 and lParam 0.
inline constexpr UINT WM_COMMAND = 0x0110;

// Mouse input to the window under the pointer: wParam holds the MK_ flags, lParam the
// position MAKELPARAM(x, y) in pixels of that window.
inline constexpr UINT WM_MOUSEMOVE = 0x0120;
inline constexpr UINT WM_LBUTTONDOWN = 0x0121;
inline constexpr UINT WM_LBUTTONUP = 0x0122;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0123;
inline constexpr UINT WM_RBUTTONDOWN = 0x0124;
inline constexpr UINT WM_RBUTTONUP = 0x0125;

// Button and modifier-key state carried by mouse messages, with the platform's bits. Alt is
// not among them: a control reads it with GetKeyState(VK_MENU) (sdk/KeyState.h).
inline constexpr WPARAM MK_LBUTTON = 0x0001;
inline constexpr WPARAM MK_RBUTTON = 0x0002;
inline constexpr WPARAM MK_SHIFT = 0x0004;
inline constexpr WPARAM MK_CONTROL = 0x0008;
inline constexpr WPARAM MK_MBUTTON = 0x0010;

// Notification codes of WM_COMMAND.
inline constexpr WORD BN_CLICKED = 1;
inline constexpr WORD CBN_SELCHANGE = 2;
inline constexpr WORD LBN_SELCHANGE = 3;
inline constexpr WORD EN_CHANGE = 4;
inline constexpr WORD STN_CLICKED = 5;

// Combo boxes.
inline constexpr UINT CB_ADDSTRING = 0x0201;     // lParam: const char*; answers the index
inline constexpr UINT CB_INSERTSTRING = 0x0202;  // wParam: index (-1 appends)
inline constexpr UINT CB_DELETESTRING = 0x0203;  // wParam: index
inline constexpr UINT CB_RESETCONTENT = 0x0204;
inline constexpr UINT CB_SETCURSEL = 0x0205;  // wParam: index; out of range clears
inline constexpr UINT CB_GETCURSEL = 0x0206;
inline constexpr UINT CB_GETCOUNT = 0x0207;
inline constexpr UINT CB_GETLBTEXT = 0x0208;  // wParam: index, lParam: char* buffer
inline constexpr UINT CB_GETLBTEXTLEN = 0x0209;
inline constexpr LRESULT CB_ERR = -1;

// List boxes.
inline constexpr UINT LB_ADDSTRING = 0x0281;
inline constexpr UINT LB_INSERTSTRING = 0x0282;
inline constexpr UINT LB_DELETESTRING = 0x0283;
inline constexpr UINT LB_RESETCONTENT = 0x0284;
inline constexpr UINT LB_SETCURSEL = 0x0285;
inline constexpr UINT LB_GETCURSEL = 0x0286;
inline constexpr UINT LB_GETCOUNT = 0x0287;
inline constexpr UINT LB_GETTEXT = 0x0288;
inline constexpr UINT LB_GETTEXTLEN = 0x0289;
inline constexpr LRESULT LB_ERR = -1;

// Check boxes and radio buttons.
inline constexpr UINT BM_SETCHECK = 0x0301;  // wParam: BST_ value
inline constexpr UINT BM_GETCHECK = 0x0302;
inline constexpr UINT BST_UNCHECKED = 0;
inline constexpr UINT BST_CHECKED = 1;

// Custom controls tell their dialog of changes with messages of their own:
// wParam = MAKEWPARAM(control id, code), lParam = the control's window, except where noted.
inline constexpr UINT CC_SPINNER_CHANGE = 0x0401;    // the value changed (arrows or text)
inline constexpr UINT CC_SPINNER_BUTTONUP = 0x0402;  // the arrows let go; code TRUE
inline constexpr UINT CC_COLOR_CHANGE = 0x0403;      // a colour swatch took a new colour
inline constexpr UINT WM_CUSTEDIT_ENTER = 0x0404;    // Enter was pressed in an edit field
inline constexpr UINT CC_MAP_DROPPED = 0x0405;       // lParam: the Texmap* put on a map button
inline constexpr UINT CC_NODE_PICKED = 0x0406;       // lParam: the INode* picked with a button

// ShowWindow commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 1;
inline constexpr int SW_SHOWNORMAL = 2;

// Window user-data slots of SetWindowLongPtr.
inline constexpr int GWLP_USERDATA = -1;  // free for the window's own code
inline constexpr int DWLP_USER = -2;      // free for the dialog procedure
