#pragma once

#include "sdk/MenuTemplate.h"
#include "sdk/ResourceList.h"

// The host's menu loader: menu resources found by menu id among those that resource data
// registers (the plug-ins' menus register themselves when their library is loaded).

// The menu of that id registered last; nullptr when none has that id.
const MenuTemplate* findMenuTemplate(int menuId);

ResourceList<MenuTemplate>& RegisteredMenuTemplates();

// Makes a menu findable for the lifetime of this object. The menu must outlive it.
using MenuTemplateRegistration = ResourceRegistration<MenuTemplate, &RegisteredMenuTemplates>;
