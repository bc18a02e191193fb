// What every part of the framework may ask of the running application.
#pragma once

#include <QString>

class CWinApp;
class CWnd;

CWinApp* AfxGetApp();         // the one application object; null before it exists
CWnd* AfxGetMainWnd();        // the main frame, or null while there is none
QString AfxGetAppName();      // "Tintrax": the caption of every message box

// Message box types and results, as the dialogs and commands use them.
enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNO = 0x4,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// A modal message box owned by the main window and captioned with the
// application's name. Returns the button pressed.
int AfxMessageBox(const QString& text, unsigned type = MB_OK | MB_ICONEXCLAMATION);
