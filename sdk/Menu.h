#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/MenuTemplate.h"
#include "sdk/WinTypes.h"

// Menus of the headless window model, built from menu resources (sdk/MenuTemplate.h).
// A pop-up menu is answered by whoever the host installs: the standalone host a real chooser,
// a test a scripted one. With nothing installed every pop-up menu is dismissed.

class Menu {
 public:
  struct Item {
    int command = 0;  // 0 for a pop-up
    std::string text;
    std::unique_ptr<Menu> popup;
  };

  Menu(std::span<const MenuEntry> entries, const Menu* parent);
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  const std::vector<Item>& items() const { return items_; }
  // The menu this one is a pop-up of, or nullptr for a loaded menu.
  const Menu* parent() const { return parent_; }
  // Whether command is an entry of this menu or of one of its pop-ups.
  bool holdsCommand(int command) const;

 private:
  std::vector<Item> items_;
  const Menu* parent_;
};
using HMENU = Menu*;

// The menu resource menuId among the registered menus (sdk/MenuTemplates.h), or nullptr when
// there is none.
HMENU LoadMenuA(HINSTANCE instance, int menuId);
HMENU LoadMenuIndirectA(const MenuTemplate* menu);
// Frees a loaded menu with its pop-ups; FALSE for a pop-up of another menu.
BOOL DestroyMenu(HMENU menu);
// The pop-up at position, or nullptr when that entry is a command or does not exist.
HMENU GetSubMenu(HMENU menu, int position);

inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

// What the chooser is shown: the menu, where (as the caller gives it), its flags and owner.
struct PopupMenuRequest {
  HMENU menu = nullptr;
  UINT flags = 0;
  int x = 0;
  int y = 0;
  HWND owner = nullptr;
};

// Answers the command the user picks, or 0 when the menu is dismissed.
using MenuChooser = std::function<int(const PopupMenuRequest&)>;

// Installs the chooser and answers the one it replaces.
MenuChooser InstallMenuChooser(MenuChooser chooser);

// A chooser that picks the entry reached through the pop-ups by these texts, or dismisses the
// menu when the texts lead to no command.
MenuChooser PickMenuPath(std::vector<std::string> texts);

// Shows a pop-up menu. With TPM_RETURNCMD it answers the chosen command (0 when dismissed);
// otherwise the owner is sent WM_COMMAND with MAKEWPARAM(command, 0) and lParam 0, and it
// answers TRUE. A command the menu does not hold counts as dismissing it. Without a menu or
// an owner it answers FALSE.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                    const RECT* rect);
