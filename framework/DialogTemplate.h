// A dialog as a resource: its size, caption, font and styles, and its
// controls in template order. The template order is also the tab order.
// Sizes and positions are dialog units, which scale with the template font
// so that a dialog keeps its proportions whatever the font measures.
#pragma once

#include <span>

// The id of a control that nobody addresses, such as a label.
inline constexpr unsigned IDC_STATIC = 0xFFFF;

// Styles of a dialog and of its controls: the ones the program's templates
// use, each one bit.
enum : unsigned {
    WS_POPUP = 1u << 0,
    WS_CAPTION = 1u << 1,   // a title bar
    WS_SYSMENU = 1u << 2,   // a system menu and a close box
    WS_TABSTOP = 1u << 3,   // reached with Tab
    WS_GROUP = 1u << 4,     // begins a group of controls
    WS_BORDER = 1u << 5,
    DS_MODALFRAME = 1u << 6,  // a fixed-size frame
    DS_CENTER = 1u << 7,      // centred on the owner
    DS_3DLOOK = 1u << 8,
    ES_AUTOHSCROLL = 1u << 9,  // an edit that scrolls when the text outgrows it
    SS_LEFT = 1u << 10,        // left-aligned, wrapped text
    SS_NOPREFIX = 1u << 11,    // an ampersand is shown as typed, not as a mnemonic
};

// Extended styles of a dialog.
enum : unsigned {
    WS_EX_STATICEDGE = 1u << 0,
    WS_EX_CLIENTEDGE = 1u << 1,
};

enum class ControlKind {
    DefaultPushButton,  // pressed by Enter wherever the focus is, unless on another button
    PushButton,
    Edit,
    StaticText,
    Icon,
};

// A rectangle in dialog units: a horizontal unit is a quarter of the
// template font's average character width, a vertical unit an eighth of its
// character height.
struct DialogRect {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
};

struct DialogControl {
    unsigned id = IDC_STATIC;
    ControlKind kind = ControlKind::StaticText;
    const char* text = "";  // UTF-8
    DialogRect rect;
    unsigned styles = 0;
    unsigned icon = 0;  // for an icon control, the icon's resource number
};

struct DialogTemplate {
    unsigned id = 0;
    DialogRect rect;        // the position and the size of the client area
    const char* caption = "";  // UTF-8
    const char* fontName = "";
    int fontPointSize = 0;
    unsigned styles = 0;
    unsigned extendedStyles = 0;
    std::span<const DialogControl> controls;
};

// The dialog template with this resource number in the program's resources,
// or null when there is none.
const DialogTemplate* AfxFindDialogTemplate(unsigned id);
