/*
 * Runs a new dialog to its end and then fills the scene from the record behind g_input, not from
 * the dialog: confirmed values reach the scene only through that record, which the dialog's OnOK
 * writes.
 */
#include "input/InputCommand.h"

#include "core/stages/Scene.h"
#include "input/VnosDlg.h"

namespace {

void LoadDialogValues(CVnosDlg& dialog, const InputRecord& values)
{
    dialog.m_x1 = values.x1, dialog.m_x2 = values.x2, dialog.m_x3 = values.x3;
    dialog.m_y1 = values.y1, dialog.m_y2 = values.y2, dialog.m_y3 = values.y3;
    dialog.m_z1 = values.z1, dialog.m_z2 = values.z2, dialog.m_z3 = values.z3;
    dialog.m_lx = values.lx, dialog.m_ly = values.ly, dialog.m_lz = values.lz;
    dialog.m_red = values.red, dialog.m_green = values.green, dialog.m_blue = values.blue;
}

}  // namespace

void RunInputCommand(const std::optional<InputRecord>& startValues)
{
    CVnosDlg dialog;
    if (startValues.has_value())
        LoadDialogValues(dialog, *startValues);
    dialog.DoModal();
    // Without a record there is nothing to copy, and this function leaves the scene tables alone.
    if (g_input != nullptr)
        CopyRecordIntoScene(*g_input);
}
