/*
 * Finds menu templates by id in one list created on first use.
 */
#include "sdk/MenuTemplates.h"

const MenuTemplate* findMenuTemplate(int menuId) { return RegisteredMenuTemplates().Find(menuId); }

ResourceList<MenuTemplate>& RegisteredMenuTemplates() {
  static ResourceList<MenuTemplate> menus;
  return menus;
}
