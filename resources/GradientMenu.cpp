#include "resources/GradientMenu.h"

#include "sdk/MenuTemplates.h"

namespace {

constexpr MenuEntry kReset[] = {
    {kCmdResetKeys, "Reset", {}},
};

constexpr MenuEntry kHelp[] = {
    {kCmdKeyHelp, "Alt + Left-click to create/remove keys", {}},
};

constexpr MenuEntry kKeyMenu[] = {
    {kCmdAddKey, "Add key", {}},
    {kCmdRemoveKey, "Remove key", {}},
    {0, "Reset", kReset},
    {0, "Help", kHelp},
};

constexpr MenuEntry kPopups[] = {
    {0, "menu", kKeyMenu},
};

}  // namespace

const MenuTemplate kGradientMenu{kGradientMenuId, kPopups};

namespace {

// Findable by menu id from the moment the library holding it is loaded.
const MenuTemplateRegistration registeredGradientMenu(kGradientMenu);

}  // namespace
