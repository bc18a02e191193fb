// Accelerator table 128 of the main frame: the framework's file and edit
// keys. The program's own four commands have no keys.
#include "framework/FrameworkIds.h"
#include "res/TintraxResources.h"
#include "res/resource.h"

#include <array>

namespace {

// FVIRTKEY makes the key field a virtual-key code rather than a character. The codes of letter
// keys equal their capitals, so the table must say 'N', not 'n'.
constexpr unsigned kCtrl = FVIRTKEY | FCONTROL;
constexpr unsigned kShift = FVIRTKEY | FSHIFT;
constexpr unsigned kAlt = FVIRTKEY | FALT;

// Undo, cut, copy and paste each have two entries, a letter with Ctrl and an older key such as
// Alt+Backspace; a change to one of these commands has to reach both.
constexpr std::array kMainFrameKeys{
    AcceleratorEntry{kCtrl, 'N', ID_FILE_NEW},
    AcceleratorEntry{kCtrl, 'O', ID_FILE_OPEN},
    AcceleratorEntry{kCtrl, 'S', ID_FILE_SAVE},
    AcceleratorEntry{kCtrl, 'P', ID_FILE_PRINT},
    AcceleratorEntry{kCtrl, 'Z', ID_EDIT_UNDO},
    AcceleratorEntry{kCtrl, 'X', ID_EDIT_CUT},
    AcceleratorEntry{kCtrl, 'C', ID_EDIT_COPY},
    AcceleratorEntry{kCtrl, 'V', ID_EDIT_PASTE},
    AcceleratorEntry{kAlt, VK_BACK, ID_EDIT_UNDO},
    AcceleratorEntry{kShift, VK_DELETE, ID_EDIT_CUT},
    AcceleratorEntry{kCtrl, VK_INSERT, ID_EDIT_COPY},
    AcceleratorEntry{kShift, VK_INSERT, ID_EDIT_PASTE},
    AcceleratorEntry{FVIRTKEY, VK_F6, ID_NEXT_PANE},
    AcceleratorEntry{kShift, VK_F6, ID_PREV_PANE},
};

// Table 129: the study tools' keys, which no key of table 128 uses. The
// main frame has them whether or not it shows their menu, so that they are
// the same for everybody.
constexpr std::array kStudyKeys{
    AcceleratorEntry{FVIRTKEY, VK_F9, ID_SENCENJE_PO_KORAKIH},
    AcceleratorEntry{FVIRTKEY, VK_F10, ID_NASLEDNJA_VRSTICA},
    AcceleratorEntry{kShift, VK_F10, ID_VRSTICA_NAZAJ},
    AcceleratorEntry{FVIRTKEY, VK_F11, ID_NASLEDNJA_TOCKA},
    AcceleratorEntry{FVIRTKEY, VK_F5, ID_DO_KONCA},
    AcceleratorEntry{kShift, VK_F5, ID_USTAVI_KORAKE},
    AcceleratorEntry{FVIRTKEY, VK_F8, ID_DO_PRVE_RAZLIKE},
};

constexpr std::array kAcceleratorTables{
    AcceleratorTable{IDR_MAINFRAME, kMainFrameKeys},
    AcceleratorTable{IDR_STUDY, kStudyKeys},
};

}  // namespace

std::span<const AcceleratorTable> TintraxAccelerators()
{
    // The span points into an array with static storage, so it stays valid after the call.
    return kAcceleratorTables;
}
