#pragma once

#include "resources/MenuTemplate.h"

// The menu resources the plug-ins ship, found by menu id; nullptr when none has that id.
const MenuTemplate* findMenuTemplate(int menuId);
