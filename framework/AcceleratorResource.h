// A table of keyboard accelerators as a resource: each entry a virtual key
// with its modifiers and the command it sends.
#pragma once

#include <span>

// Entry flags.
enum : unsigned {
    FVIRTKEY = 0x01,  // the key is a virtual-key code, not a character
    FSHIFT = 0x04,
    FCONTROL = 0x08,
    FALT = 0x10,
};

// Virtual-key codes of the keys that accelerator tables use. Letters and
// digits are their upper-case character codes ('N', '0').
enum : unsigned {
    VK_BACK = 0x08,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_F1 = 0x70,
    VK_F5 = 0x74,
    VK_F6 = 0x75,
    VK_F8 = 0x77,
    VK_F9 = 0x78,
    VK_F10 = 0x79,
    VK_F11 = 0x7A,
    VK_F12 = 0x7B,
};

struct AcceleratorEntry {
    unsigned flags = FVIRTKEY;
    unsigned key = 0;
    unsigned command = 0;
};

struct AcceleratorTable {
    unsigned id = 0;
    std::span<const AcceleratorEntry> entries;
};

// The accelerator table with this resource number, or null when there is
// none in the resources handed to the framework.
const AcceleratorTable* AfxFindAccelerators(unsigned id);
