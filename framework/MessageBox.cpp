// AfxMessageBox on a QMessageBox: the caption is always the application's
// name; the owner is the open modal dialog, so that a window manager keeps
// the box above it, else the main window when there is one.
#include "framework/AppGlobals.h"
#include "framework/Wnd.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon IconOf(unsigned type)
{
    switch (type & 0xF0) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ButtonsOf(unsigned type)
{
    switch (type & 0x0F) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

int ResultOf(int button)
{
    switch (button) {
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDOK;
    }
}

}  // namespace

int AfxMessageBox(const QString& text, unsigned type)
{
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == nullptr) {
        const CWnd* mainWnd = AfxGetMainWnd();
        owner = mainWnd != nullptr ? mainWnd->GetSafeHwnd() : nullptr;
    }
    QMessageBox box(IconOf(type), AfxGetAppName(), text, ButtonsOf(type), owner);
    return ResultOf(box.exec());
}
