// A modal dialog built from a dialog template. The dialog's window exists
// only while DoModal runs; the object outlives it and keeps the values its
// data exchange read back.
#pragma once

#include "framework/DeclaredClass.h"
#include "framework/DialogUnits.h"
#include "framework/Wnd.h"

#include <QRect>

#include <utility>
#include <vector>

class CDataExchange;
struct DialogRect;
struct DialogTemplate;
class QDialog;

class CDialog : public DeclaredClass<CDialog, CWnd> {
public:
    // pParentWnd owns the dialog while it runs; without one the main window
    // does, when there is one.
    explicit CDialog(unsigned nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    static const CRuntimeClass runtimeClass;

    // Shows the dialog centred on its owner and runs a nested modal loop
    // until the dialog ends. Returns the result given to EndDialog: IDOK or
    // IDCANCEL for the standard buttons, -1 when the template does not exist.
    int DoModal();

    // Ends a running dialog; DoModal returns nResult.
    void EndDialog(int nResult);

    // Moves values between the controls and the members through
    // DoDataExchange: into the controls with false, back with true. Returns
    // false when a value was refused; the user has been told and the focus
    // is on the refused control.
    bool UpdateData(bool bSaveAndValidate = true);

    // The control with this id while the dialog runs, or null.
    QWidget* GetDlgItem(unsigned nID) const;

protected:
    // Called when the controls exist, before the dialog is shown. Returning
    // true puts the focus on the first tab stop.
    virtual bool OnInitDialog();
    // The OK button and Enter: reads the controls back and ends the dialog
    // with IDOK, or keeps it open when a value is refused.
    virtual void OnOK();
    // The Cancel button, Escape and the close box: ends with IDCANCEL.
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);

private:
    class Window;

    QDialog* CreateDialogWindow();
    void CreateControls(QDialog& window);
    void FocusFirstTabStop();
    void OnButton(unsigned nID);
    int PixelsX(int units) const;
    int PixelsY(int units) const;
    QRect PixelRect(const DialogRect& rect) const;

    unsigned m_nIDTemplate;
    CWnd* m_pParentWnd;
    const DialogTemplate* m_template = nullptr;
    BaseUnits m_baseUnits;  // of the template font, while the dialog runs
    std::vector<std::pair<unsigned, QWidget*>> m_controls;  // in template order
};
