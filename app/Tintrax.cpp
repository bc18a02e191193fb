#include "Tintrax.h"

#include "CommandLineInfo.h"
#include "FrameworkIds.h"
#include "MainFrm.h"
#include "SingleDocTemplate.h"
#include "TintraxDoc.h"
#include "TintraxView.h"
#include "Wnd.h"
#include "resource.h"

// FIXME: the About box (57664), File Open (57601) and Print Setup (57606)
// join this map with the rest of the shell.
const AFX_MSGMAP_ENTRY CTintraxApp::messageEntries[] = {
    {ID_FILE_NEW, Handler(&CWinApp::OnFileNew)},
};

const AFX_MSGMAP CTintraxApp::messageMap{&CWinApp::messageMap, messageEntries};

const AFX_MSGMAP* CTintraxApp::GetMessageMap() const
{
    return &messageMap;
}

CTintraxApp::CTintraxApp() = default;

CTintraxApp::~CTintraxApp() = default;

bool CTintraxApp::InitInstance()
{
    // 1. Support for ActiveX controls in dialogs: no dialog of the program
    //    holds one, and Qt has nothing to enable.
    // 2. The three-dimensional look of dialog controls: Qt's widgets have it.
    // 3. FIXME: SetRegistryKey("Local AppWizard-Generated Applications").
    // 4. FIXME: LoadStdProfileSettings(4): the recent-file list and the
    //    print preview's page count.

    // 5. The one template; the application owns it from here on.
    RegisterDocTemplate();

    // 6. The command line. Without arguments File New goes through the
    //    application's routing and creates the document, the frame and the
    //    view.
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);

    // 7. A command that failed, or one that ends the program, ends it here.
    if (!ProcessShellCommand(cmdInfo))
        return false;

    // 8. A successful command need not have made a window; there is then
    //    nothing to show.
    if (m_pMainWnd == nullptr)
        return false;
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return true;
}

void CTintraxApp::RegisterDocTemplate()
{
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RuntimeClassOf<CTintraxDoc>(), RuntimeClassOf<CMainFrame>(),
        RuntimeClassOf<CTintraxView>()));
}
