// The framework's print dialogs, on the application's printer: the print
// dialog that starts a job, and for Print Setup the page setup dialog,
// whose settings later jobs keep.
#pragma once

class CWnd;

class CPrintDialog {
public:
    explicit CPrintDialog(bool printSetupOnly, CWnd* pParentWnd = nullptr);

    // IDOK when the user confirmed; the printer then holds the choices.
    // IDCANCEL when cancelled, or when there is no application.
    int DoModal();

private:
    bool m_printSetupOnly;
    CWnd* m_pParentWnd;
};
