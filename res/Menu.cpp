// Menu 128 of the main frame: the program's own popup and Help.
#include "FrameworkIds.h"
#include "MenuResource.h"
#include "resource.h"

#include <array>

namespace {

// The program's commands, in the order a user needs them; no mnemonics.
constexpr std::array kTintraxItems{
    MenuItemResource{"Vnos podatkov", ID_VNOS_PODATKOV},
    MenuItemResource{"Prikazi trikotnik", ID_PRIKAZI_TRIKOTNIK},
    MenuItemResource{"Sencenje", ID_SENCENJE},
    MenuItemResource{"Izhod", ID_IZHOD},
};

constexpr std::array kHelpItems{
    MenuItemResource{"&About Tintrax...", ID_APP_ABOUT},
};

constexpr std::array kMainFramePopups{
    MenuPopupResource{"Tintrax", kTintraxItems},
    MenuPopupResource{"&Help", kHelpItems},
};

constexpr MenuResource kMainFrameMenu{IDR_MAINFRAME, kMainFramePopups};

constexpr std::array kMenus{&kMainFrameMenu};

}  // namespace

const MenuResource* AfxFindMenu(unsigned id)
{
    for (const MenuResource* menu : kMenus)
        if (menu->id == id)
            return menu;
    return nullptr;
}
