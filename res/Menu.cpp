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

// Menu 129, the study tools, which goes after "Tintrax" when asked for.
// Each item shows its key; the keys work with or without the menu.
constexpr std::array kStudyItems{
    MenuItemResource{"Sencenje po korakih\tF9", ID_SENCENJE_PO_KORAKIH},
    MenuItemResource{"Naslednja vrstica\tF10", ID_NASLEDNJA_VRSTICA},
    MenuItemResource{"Vrstica nazaj\tShift+F10", ID_VRSTICA_NAZAJ},
    MenuItemResource{"Naslednja tocka\tF11", ID_NASLEDNJA_TOCKA},
    MenuItemResource{"Do konca\tF5", ID_DO_KONCA},
    MenuItemResource{"Ustavi korake\tShift+F5", ID_USTAVI_KORAKE},
    MenuItemResource{"Do prve razlike\tF8", ID_DO_PRVE_RAZLIKE},
    MenuItemResource{"Mapa studenta...", ID_MAPA_STUDENTA},
};

constexpr std::array kStudyPopups{
    MenuPopupResource{"Koraki", kStudyItems},
};

constexpr std::array kMenus{
    MenuResource{IDR_MAINFRAME, kMainFramePopups},
    MenuResource{IDR_STUDY, kStudyPopups},
};

}  // namespace

std::span<const MenuResource> TintraxMenus()
{
    return kMenus;
}
