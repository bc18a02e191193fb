// Dialog data exchange: moving values between a dialog's controls and its
// members, and checking them on the way back. A dialog's DoDataExchange is a
// plain list of DDX_ and DDV_ calls; the first refused value ends it.
#pragma once

class CDialog;
class QLineEdit;
class QWidget;

// Thrown by CDataExchange::Fail and caught by CDialog::UpdateData: the user
// has been told what is wrong, and nothing after the refused value may run.
struct CUserException {};

class CDataExchange {
public:
    CDataExchange(CDialog* pDlgWnd, bool bSaveAndValidate);

    // The edit with this id. It becomes the control a later Fail returns
    // the focus to, so a range check that follows its exchange points at it.
    QLineEdit* PrepareEditCtrl(unsigned nIDC);

    // Ends the exchange. When reading back, the focus goes to the last
    // prepared control, with its text selected.
    [[noreturn]] void Fail();

    bool m_bSaveAndValidate;  // true: controls to members, with checks
    CDialog* m_pDlgWnd;

private:
    QWidget* m_lastControl = nullptr;
};

// A 64-bit real in an edit: shown with 15 significant digits, read back by
// ParseDialogReal; text it refuses is reported with "Please enter a number.".
void DDX_Text(CDataExchange* pDX, unsigned nIDC, double& value);

// Refuses a value read back that lies outside minVal..maxVal, naming the
// bounds in the message.
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal);
