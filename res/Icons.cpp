// Icon 128: the main window's icon and the About box's picture, a small
// shaded triangle in two sizes of 16 colours each. Drawn by draw_icon.py
// beside this file; run it again rather than editing the pictures here.
#include "res/TintraxResources.h"
#include "res/resource.h"

#include <array>

namespace {

// An XPM picture: the first string gives the width, the height, the number of colours and the
// characters per pixel. "32 32 17 1" therefore calls for 17 colour lines, the 16 colours and the
// transparent blank, and then 32 rows of 32 characters, 50 strings in all. The first row with
// paint has 15 blanks, two black pixels and 15 blanks.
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
    "              0880              ",
    "             008080             ",
    "             088880             ",
    "            08080800            ",
    "            08888080            ",
    "           0888808080           ",
    "          088888888080          ",
    "          088888880800          ",
    "         07888888888800         ",
    "         08888880808080         ",
    "        0878788888888880        ",
    "       087888888880808080       ",
    "       078787888888880800       ",
    "      07878788880888080800      ",
    "      07777878788888888080      ",
    "     0777787878888888808080     ",
    "    077777787878888888888080    ",
    "    077787878888888808080800    ",
    "   0f777777878787888888888800   ",
    "   07777778787888888880808080   ",
    "  07f7f77777787878888888808080  ",
    " 000000000000000000000000000000 ",
    "                                ",
    " bb                             ",
    " bb                             ",
    "                                "
};

// The same colour keys with a picture of its own, not the large one scaled down: 1 + 17 + 16 = 34
// strings, and the yellow mark is a single row that starts at the left edge.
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
    "       000      ",
    "      0880      ",
    "     088080     ",
    "     088800     ",
    "    08880800    ",
    "   0787888800   ",
    "   0878888080   ",
    "  077878888880  ",
    "  078788880800  ",
    " 0f777787888880 ",
    "0000000000000000",
    "                ",
    "bb              "
};

// Only pointers are kept, so the number of strings is lost here and a reader has to take it from
// each picture's first string.
constexpr std::array<const char* const*, 2> kMainFrameImages{kTriangle32, kTriangle16};

// The About box's icon control names this same id.
constexpr std::array kIcons{IconResource{IDR_MAINFRAME, kMainFrameImages}};

}  // namespace

// The view is of static data and needs no freeing.
std::span<const IconResource> TintraxIcons()
{
    return kIcons;
}
