// Icon 128: the main window's icon and the About box's picture, a small
// shaded triangle in two sizes of 16 colours each. Drawn by draw_icon.py
// beside this file; run it again rather than editing the pictures here.
#include "IconResource.h"
#include "resource.h"

#include <array>

namespace {

const char* const kTriangle32[] = {
    "32 32 17 1",
    "  c None",
    "0 c #000000",
    "1 c #800000",
    "2 c #008000",
    "3 c #808000",
    "4 c #000080",
    "5 c #800080",
    "6 c #008080",
    "7 c #C0C0C0",
    "8 c #808080",
    "9 c #FF0000",
    "a c #00FF00",
    "b c #FFFF00",
    "c c #0000FF",
    "d c #FF00FF",
    "e c #00FFFF",
    "f c #FFFFFF",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "               00               ",
    "               00               ",
    "              0870              ",
    "             087880             ",
    "             078780             ",
    "            07878880            ",
    "            08787870            ",
    "           0878788880           ",
    "          077778787880          ",
    "          077787878880          ",
    "         07778787878880         ",
    "         07787878888880         ",
    "        0777777878788880        ",
    "       077777787878888080       ",
    "       0f7777778787888880       ",
    "      0f777787878888888800      ",
    "      07f77777787878888880      ",
    "     0777777778787888808880     ",
    "    07f7f7777778787888888880    ",
    "    0f7f77778787888888880800    ",
    "   0fff7f77777787878888888800   ",
    "   07f77777777878788888888080   ",
    "  0ff7f7f777777878788888888880  ",
    " 000000000000000000000000000000 ",
    "                                ",
    " bb                             ",
    " bb                             ",
    "                                "
};

const char* const kTriangle16[] = {
    "16 16 17 1",
    "  c None",
    "0 c #000000",
    "1 c #800000",
    "2 c #008000",
    "3 c #808000",
    "4 c #000080",
    "5 c #800080",
    "6 c #008080",
    "7 c #C0C0C0",
    "8 c #808080",
    "9 c #FF0000",
    "a c #00FF00",
    "b c #FFFF00",
    "c c #0000FF",
    "d c #FF00FF",
    "e c #00FFFF",
    "f c #FFFFFF",
    "                ",
    "                ",
    "       00       ",
    "       080      ",
    "      0870      ",
    "     087880     ",
    "     078780     ",
    "    07878880    ",
    "   0f77878880   ",
    "   0778788880   ",
    "  077778788880  ",
    "  0f7787888800  ",
    " 0f7f7787888880 ",
    "0000000000000000",
    "                ",
    "bb              "
};

constexpr std::array<const char* const*, 2> kMainFrameImages{kTriangle32, kTriangle16};

constexpr IconResource kMainFrameIcon{IDR_MAINFRAME, kMainFrameImages};

constexpr std::array kIcons{&kMainFrameIcon};

}  // namespace

const IconResource* AfxFindIcon(unsigned id)
{
    for (const IconResource* icon : kIcons)
        if (icon->id == id)
            return icon;
    return nullptr;
}
