/*
 * Turns menu templates into trees of Menu objects and lets one shared chooser function answer
 * pop-up requests. TrackPopupMenu asks the chooser for a command, checks it against the tree, then
 * returns it or sends it to the owner.
 */
#include "sdk/Menu.h"

#include <utility>

#include "sdk/MenuTemplates.h"
#include "sdk/Window.h"

namespace {

MenuChooser& installedChooser() {
  static MenuChooser chooser;
  return chooser;
}

}  // namespace

Menu::Menu(std::span<const MenuEntry> entries, const Menu* parent) : parent_(parent) {
  for (const MenuEntry& entry : entries) {
    Item item{entry.command, std::string(entry.text), nullptr};
    // Having entries is what makes a pop-up; an entry with an empty list becomes a command. The
    // child keeps a pointer to this menu, so a Menu must stay at its address.
    if (!entry.popup.empty()) item.popup = std::make_unique<Menu>(entry.popup, this);
    items_.push_back(std::move(item));
  }
}

bool Menu::holdsCommand(int command) const {
  for (const Item& item : items_) {
    if (item.popup ? item.popup->holdsCommand(command) : item.command == command) return true;
  }
  return false;
}

HMENU LoadMenuA(HINSTANCE, int menuId) { return LoadMenuIndirectA(findMenuTemplate(menuId)); }

HMENU LoadMenuIndirectA(const MenuTemplate* menu) {
  return menu != nullptr ? new Menu(menu->entries, nullptr) : nullptr;
}

BOOL DestroyMenu(HMENU menu) {
  // A pop-up is owned by its parent's item, so deleting it here would free it twice.
  if (menu == nullptr || menu->parent() != nullptr) return FALSE;
  delete menu;
  return TRUE;
}

HMENU GetSubMenu(HMENU menu, int position) {
  if (menu == nullptr || position < 0 || position >= static_cast<int>(menu->items().size())) {
    return nullptr;
  }
  return menu->items()[static_cast<size_t>(position)].popup.get();
}

MenuChooser InstallMenuChooser(MenuChooser chooser) {
  return std::exchange(installedChooser(), std::move(chooser));
}

MenuChooser PickMenuPath(std::vector<std::string> texts) {
  return [texts = std::move(texts)](const PopupMenuRequest& request) {
    const Menu* menu = request.menu;
    for (size_t i = 0; i < texts.size() && menu != nullptr; ++i) {
      const Menu::Item* picked = nullptr;
      for (const Menu::Item& item : menu->items()) {
        if (item.text == texts[i]) {
          picked = &item;
          break;
        }
      }
      if (picked == nullptr) return 0;
      // The path must end exactly on a command: texts left over after one give 0, as does running
      // out of texts on a pop-up.
      if (!picked->popup) return i + 1 == texts.size() ? picked->command : 0;
      menu = picked->popup.get();
    }
    return 0;
  };
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  if (menu == nullptr || owner == nullptr) return FALSE;
  int command = 0;
  if (installedChooser()) command = installedChooser()(PopupMenuRequest{menu, flags, x, y, owner});
  // The menu is read again after the chooser returns, so a chooser must not destroy it.
  if (command != 0 && !menu->holdsCommand(command)) command = 0;
  if ((flags & TPM_RETURNCMD) != 0) return command;
  if (command != 0) SendMessage(owner, WM_COMMAND, MAKEWPARAM(command, 0), 0);
  return TRUE;
}
