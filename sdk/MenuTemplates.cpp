#include "resources/MenuTemplates.h"

#include <algorithm>
#include <initializer_list>

#include "resources/GradientMenu.h"

namespace {

// One entry per menu data file of resources/, added with the menu.
constexpr std::initializer_list<const MenuTemplate*> kShippedMenus = {
    &kGradientMenu,
};

}  // namespace

const MenuTemplate* findMenuTemplate(int menuId) {
  const auto it = std::find_if(kShippedMenus.begin(), kShippedMenus.end(),
                               [menuId](const MenuTemplate* menu) { return menu->id == menuId; });
  return it != kShippedMenus.end() ? *it : nullptr;
}
