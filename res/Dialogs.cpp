// The program's two dialog templates: the About box and the input dialog.
#include "framework/AppGlobals.h"
#include "res/TintraxResources.h"
#include "res/resource.h"

#include <array>

namespace {

// Without ES_AUTOHSCROLL a box takes no more text than fits its width, which would cut a long
// number short. WS_TABSTOP lets Tab reach the box, and Tab follows the order of the array, so
// moving an entry changes the order of input.
constexpr unsigned kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Nothing here says which button is the default: that is told by the ControlKind of each entry,
// and both buttons share this style.
constexpr unsigned kButton = WS_TABSTOP;
// No tab stop, so Tab passes over the labels and goes from one edit box to the next even where a
// label stands between them in the array.
constexpr unsigned kLabel = SS_LEFT;

// The input dialog. The x, y and z columns of the three vertices, the light
// below them and the colour on the right; the two buttons come first, so
// the tab order starts on OK and then runs down the x column.
constexpr std::array kVnosControls{
    DialogControl{IDOK, ControlKind::DefaultPushButton, "OK", {241, 96, 50, 14}, kButton},
    DialogControl{IDCANCEL, ControlKind::PushButton, "Cancel", {241, 118, 50, 14}, kButton},
    DialogControl{IDC_STATIC, ControlKind::StaticText, "Podatki o trikotniku", {14, 14, 76, 8}, kLabel},
    DialogControl{IDC_X1, ControlKind::Edit, "", {55, 35, 40, 14}, kEdit},
    DialogControl{IDC_STATIC, ControlKind::StaticText, "Ogljišče 1", {17, 38, 32, 8}, kLabel},
    DialogControl{IDC_X2, ControlKind::Edit, "", {55, 53, 40, 14}, kEdit},
    DialogControl{IDC_STATIC, ControlKind::StaticText, "Ogljišče 2", {17, 57, 32, 8}, kLabel},
    DialogControl{IDC_X3, ControlKind::Edit, "", {55, 71, 40, 14}, kEdit},
    DialogControl{IDC_STATIC, ControlKind::StaticText, "Ogljišče 3", {17, 74, 32, 8}, kLabel},
    DialogControl{IDC_Y1, ControlKind::Edit, "", {103, 35, 40, 14}, kEdit},
    DialogControl{IDC_Y2, ControlKind::Edit, "", {103, 53, 40, 14}, kEdit},
    DialogControl{IDC_Y3, ControlKind::Edit, "", {103, 71, 40, 14}, kEdit},
    DialogControl{IDC_Z1, ControlKind::Edit, "", {150, 35, 40, 14}, kEdit},
    DialogControl{IDC_Z2, ControlKind::Edit, "", {150, 53, 40, 14}, kEdit},
    DialogControl{IDC_Z3, ControlKind::Edit, "", {150, 71, 40, 14}, kEdit},
    DialogControl{IDC_STATIC, ControlKind::StaticText, "X", {71, 25, 8, 8}, kLabel},
    DialogControl{IDC_STATIC, ControlKind::StaticText, "Y", {120, 25, 8, 8}, kLabel},
    DialogControl{IDC_STATIC, ControlKind::StaticText, "Z", {165, 25, 8, 8}, kLabel},
    DialogControl{IDC_STATIC, ControlKind::StaticText, "Podatki o izvoru svetlobe", {15, 97, 94, 8}, kLabel},
    DialogControl{IDC_LX, ControlKind::Edit, "", {56, 118, 40, 14}, kEdit},
    DialogControl{IDC_LY, ControlKind::Edit, "", {104, 118, 40, 14}, kEdit},
    DialogControl{IDC_LZ, ControlKind::Edit, "", {150, 118, 40, 14}, kEdit},
    DialogControl{IDC_STATIC, ControlKind::StaticText, "X", {73, 108, 8, 8}, kLabel},
    DialogControl{IDC_STATIC, ControlKind::StaticText, "Y", {121, 108, 8, 8}, kLabel},
    DialogControl{IDC_STATIC, ControlKind::StaticText, "Z", {167, 108, 8, 8}, kLabel},
    DialogControl{IDC_STATIC, ControlKind::StaticText, "Barva", {211, 17, 76, 8}, kLabel},
    DialogControl{IDC_RED, ControlKind::Edit, "", {251, 38, 40, 14}, kEdit},
    DialogControl{IDC_STATIC, ControlKind::StaticText, "% Rdeče", {214, 41, 32, 8}, kLabel},
    DialogControl{IDC_GREEN, ControlKind::Edit, "", {251, 56, 40, 14}, kEdit},
    DialogControl{IDC_STATIC, ControlKind::StaticText, "% Zelene", {214, 60, 32, 8}, kLabel},
    DialogControl{IDC_BLUE, ControlKind::Edit, "", {251, 74, 40, 14}, kEdit},
    DialogControl{IDC_STATIC, ControlKind::StaticText, "% Modre", {214, 77, 32, 8}, kLabel},
};

// Positions and sizes are in dialog units, which Windows derives from the dialog's font, so
// another font or point size rescales the whole layout. The controls must stay within 314 by 149:
// the boxes furthest right end at 251 + 40 = 291 and the lowest at 118 + 14 = 132. DS_CENTER
// places the window, so the zeros in the rectangle do not put it in a corner.
constexpr DialogTemplate kVnosDialog{
    .id = IDD_VNOS,
    .rect = {0, 0, 314, 149},
    .caption = "",
    .fontName = "Arial",
    .fontPointSize = 10,
    .styles = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_3DLOOK,
    .extendedStyles = WS_EX_STATICEDGE | WS_EX_CLIENTEDGE,
    .controls = kVnosControls,
};

// The About box. Its title line is shown exactly as written, ampersands
// included; each text and the button begin a control group.
constexpr unsigned kAboutLabel = SS_LEFT | WS_GROUP;

// The icon's last field is the id under which Icons.cpp lists the picture, so the two must change
// together. The labels with IDC_STATIC share one id and cannot be told apart by it, while
// IDC_AUTHOR can be looked up by its own. SS_NOPREFIX is on the title alone: in the other texts an
// ampersand would underline the character after it.
constexpr std::array kAboutControls{
    DialogControl{IDC_STATIC, ControlKind::Icon, "", {11, 17, 21, 20}, 0, IDR_MAINFRAME},
    DialogControl{IDC_STATIC, ControlKind::StaticText, "Tintrax-jevo senèenje", {39, 10, 77, 8}, kAboutLabel | SS_NOPREFIX},
    DialogControl{IDOK, ControlKind::DefaultPushButton, "OK", {126, 6, 32, 14}, WS_TABSTOP | WS_GROUP},
    DialogControl{IDC_AUTHOR, ControlKind::StaticText, "Kora Plivnet", {39, 34, 59, 8}, kAboutLabel},
    DialogControl{IDC_STATIC, ControlKind::StaticText, "Vaje DOZ 1998/99", {39, 26, 61, 8}, kAboutLabel},
};

// Designated initialisers must keep the order in which the members are declared. The extended
// styles are left out here and take their default, and without DS_CENTER this box is not centred
// by its template. Its units come from a smaller font, so its numbers do not compare with the
// input dialog's.
constexpr DialogTemplate kAboutDialog{
    .id = IDD_ABOUTBOX,
    .rect = {0, 0, 165, 50},
    .caption = "About Tintrax",
    .fontName = "MS Sans Serif",
    .fontPointSize = 8,
    .styles = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    .controls = kAboutControls,
};

// A new template has to be added here as well, since TintraxDialogs hands out nothing but this
// array.
constexpr std::array kDialogTemplates{kAboutDialog, kVnosDialog};

}  // namespace

// The span looks into an array of static storage, so it stays valid for as long as the program
// runs.
std::span<const DialogTemplate> TintraxDialogs()
{
    return kDialogTemplates;
}
