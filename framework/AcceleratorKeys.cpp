/*
 * Translates an accelerator entry into a Qt key sequence: the key code is mapped first, then the
 * modifier flags are combined with it.
 */
#include "framework/AcceleratorKeys.h"

#include "framework/AcceleratorResource.h"

namespace {

int QtKeyOf(unsigned virtualKey)
{
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return static_cast<int>(virtualKey);  // Qt's keys for letters and digits are their codes
    // Both ranges run without gaps, so the offset carries over: VK_F6 (0x75) is 5 past VK_F1
    // (0x70) and gives Qt::Key_F1 + 5, which is Qt::Key_F6.
    if (virtualKey >= VK_F1 && virtualKey <= VK_F12)
        return Qt::Key_F1 + static_cast<int>(virtualKey - VK_F1);
    switch (virtualKey) {
    case VK_BACK:
        return Qt::Key_Backspace;
    case VK_INSERT:
        return Qt::Key_Insert;
    case VK_DELETE:
        return Qt::Key_Delete;
    default:
        return 0;
    }
}

}  // namespace

QKeySequence KeySequenceOf(const AcceleratorEntry& entry)
{
    const int key = (entry.flags & FVIRTKEY) != 0 ? QtKeyOf(entry.key) : static_cast<int>(entry.key);
    // Returning before the modifiers are added keeps an unmapped key from becoming a sequence of
    // bare modifiers.
    if (key == 0)
        return {};
    int modifiers = 0;
    if ((entry.flags & FSHIFT) != 0)
        modifiers |= Qt::SHIFT;
    if ((entry.flags & FCONTROL) != 0)
        modifiers |= Qt::CTRL;
    if ((entry.flags & FALT) != 0)
        modifiers |= Qt::ALT;
    return QKeySequence(modifiers | key);
}
