#pragma once

#include <span>
#include <string_view>

// A menu resource as data: its id and entries. An entry is a command (an id and its text) or
// a pop-up (a text and entries of its own, command 0). The user-interface model builds a menu
// from it (sdk/Menu.h).

struct MenuEntry {
  int command = 0;
  std::string_view text;
  std::span<const MenuEntry> popup;
};

struct MenuTemplate {
  int id = 0;
  std::span<const MenuEntry> entries;
};
