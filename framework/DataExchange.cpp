/*
 * Moves reals between a dialog's edits and its variables, in the direction m_bSaveAndValidate
 * sets. DDX_Text prepares the edit that Fail later focuses, so a DDV_MinMaxDouble call must come
 * right after the exchange of its own value. A refusal shows its message first and then throws,
 * which skips the rest of the list.
 */
#include "framework/DataExchange.h"

#include "core/text/RealText.h"
#include "framework/AppGlobals.h"
#include "framework/Dialog.h"

#include <QLineEdit>

#include <cstdio>
#include <cstdlib>

using namespace core;

namespace {

const char kParseRealPrompt[] = "Please enter a number.";
const char kRealRangePrompt[] = "Please enter a number between %1 and %2.";

// Shared by the edits and the range message, so bounds appear in the same format as values.
QString ShownReal(double value)
{
    return QString::fromStdString(FormatDialogReal(value));
}

}  // namespace

CDataExchange::CDataExchange(CDialog* pDlgWnd, bool bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate)
    , m_pDlgWnd(pDlgWnd)
{
}

QLineEdit* CDataExchange::PrepareEditCtrl(unsigned nIDC)
{
    auto* edit = qobject_cast<QLineEdit*>(m_pDlgWnd->GetDlgItem(nIDC));
    if (edit == nullptr) {
        // An exchange with a control the template does not have is a
        // mistake in the program, not something a user can mend.
        std::fprintf(stderr, "Dialog data exchange: no edit control %u\n", nIDC);
        std::abort();
    }
    m_lastControl = edit;
    return edit;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_lastControl != nullptr) {
        m_lastControl->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(m_lastControl))
            edit->selectAll();
    }
    throw CUserException{};
}

void DDX_Text(CDataExchange* pDX, unsigned nIDC, double& value)
{
    QLineEdit* edit = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        edit->setText(ShownReal(value));
        return;
    }
    const std::optional<double> read = ParseDialogReal(edit->text().toStdString());
    if (!read) {
        AfxMessageBox(QString::fromLatin1(kParseRealPrompt));
        // Fail throws, so an empty result is never dereferenced and the caller's variable keeps
        // its old value.
        pDX->Fail();
    }
    value = *read;
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal)
{
    // Both bounds are themselves allowed: with 1 to 10, 10 passes and 10.5 is refused.
    const bool outside = value < minVal || value > maxVal;
    if (!pDX->m_bSaveAndValidate || !outside)
        return;
    AfxMessageBox(QString::fromLatin1(kRealRangePrompt).arg(ShownReal(minVal), ShownReal(maxVal)));
    pDX->Fail();
}
