/*
 * Shows one of two Qt dialogs on the application's printer, which the dialog changes directly;
 * only the confirmation is passed back.
 */
#include "framework/PrintDialog.h"

#include "framework/AppGlobals.h"
#include "framework/WinApp.h"
#include "framework/Wnd.h"

#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>

namespace {

// Both dialog classes are built from a printer and a parent, so one function serves them.
template <class Dialog>
int RunModal(QPrinter& printer, QWidget* owner)
{
    // Qt deletes the dialog with its owner; the guard notices that.
    const QPointer<Dialog> dialog = new Dialog(&printer, owner);
    const bool confirmed = dialog->exec() == QDialog::Accepted;
    // If the owner took the dialog with it, the guard is null and this does nothing.
    delete dialog;
    return confirmed ? IDOK : IDCANCEL;
}

}  // namespace

CPrintDialog::CPrintDialog(bool printSetupOnly, CWnd* pParentWnd)
    : m_printSetupOnly(printSetupOnly)
    , m_pParentWnd(pParentWnd)
{
}

int CPrintDialog::DoModal()
{
    CWinApp* app = AfxGetApp();
    // The printer belongs to the application, so without one there is nothing to set up.
    if (app == nullptr)
        return IDCANCEL;
    const CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    QWidget* ownerWidget = owner != nullptr ? owner->GetSafeHwnd() : nullptr;
    if (m_printSetupOnly)
        return RunModal<QPageSetupDialog>(app->GetPrinter(), ownerWidget);
    return RunModal<QPrintDialog>(app->GetPrinter(), ownerWidget);
}
