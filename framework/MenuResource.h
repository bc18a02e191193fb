// A menu as a resource: a menu bar of popups, each a list of items that send
// a command number when chosen.
#pragma once

#include <span>

struct MenuItemResource {
    const char* text = "";  // UTF-8; "&" marks the mnemonic
    unsigned command = 0;
};

struct MenuPopupResource {
    const char* text = "";
    std::span<const MenuItemResource> items;
};

struct MenuResource {
    unsigned id = 0;
    std::span<const MenuPopupResource> popups;
};

// The menu with this resource number in the program's resources, or null
// when there is none.
const MenuResource* AfxFindMenu(unsigned id);
