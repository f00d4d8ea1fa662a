#pragma once

#include "sdk/MenuTemplate.h"

// The key editor control's pop-up menu (resource 169): one pop-up "menu" with the key
// commands, a "Reset" sub-menu and a "Help" sub-menu.
extern const MenuTemplate kGradientMenu;

inline constexpr int kGradientMenuId = 169;
inline constexpr int kCmdAddKey = 40006;
inline constexpr int kCmdRemoveKey = 40005;
inline constexpr int kCmdResetKeys = 40007;
inline constexpr int kCmdKeyHelp = 40009;
