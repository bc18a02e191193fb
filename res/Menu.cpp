// Menu 128 of the main frame: the program's own popup and Help.
#include "framework/FrameworkIds.h"
#include "res/TintraxResources.h"
#include "res/resource.h"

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

constexpr std::array kMenus{MenuResource{IDR_MAINFRAME, kMainFramePopups}};

}  // namespace

std::span<const MenuResource> TintraxMenus()
{
    return kMenus;
}
