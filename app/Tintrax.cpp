#include "app/Tintrax.h"

#include "app/DesktopStageFolder.h"
#include "app/MainFrm.h"
#include "app/TintraxDoc.h"
#include "core/text/Tell.h"
#include "framework/CommandLineInfo.h"
#include "framework/FrameworkIds.h"
#include "framework/SingleDocTemplate.h"
#include "framework/Wnd.h"
#include "input/InputCommand.h"
#include "res/TintraxResources.h"
#include "res/resource.h"
#include "view/MagnifiedClient.h"
#include "view/TintraxView.h"

using namespace core;

namespace {

// Where the per-user settings go, and how many recent files they keep.
constexpr const char* kRegistryKey = "Local AppWizard-Generated Applications";
constexpr const char* kSettingsFolder = "tintrax";
constexpr int kRecentFileCount = 4;

}  // namespace

// Print Setup is answered though no key and no menu item sends it.
const AFX_MSGMAP_ENTRY CTintraxApp::messageEntries[] = {
    {ID_APP_ABOUT, Handler(&CTintraxApp::OnAppAbout)},
    {ID_FILE_NEW, Handler(&CWinApp::OnFileNew)},
    {ID_FILE_OPEN, Handler(&CWinApp::OnFileOpen)},
    {ID_FILE_PRINT_SETUP, Handler(&CWinApp::OnFilePrintSetup)},
};

const AFX_MSGMAP CTintraxApp::messageMap = MessageMap(messageEntries);

CTintraxApp::CTintraxApp()
    : DeclaredClass(TintraxResources())
{
}

CTintraxApp::~CTintraxApp() = default;

bool CTintraxApp::InitInstance()
{
    // No dialog holds an ActiveX control, and Qt's styles give the
    // controls their three-dimensional look already, so the start-up
    // begins with the settings.

    // 1. and 2. The per-user settings, and from them the recent-file list
    //    and the print preview's page count. The key would put them in a
    //    folder named after it, where nobody looks; they live in the
    //    program's own folder, and a file kept under the key moves there.
    SetRegistryKey(QString::fromUtf8(kRegistryKey));
    SetSettingsFolder(QString::fromUtf8(kSettingsFolder));
    LoadStdProfileSettings(kRecentFileCount);

    // 3. The one template; the application owns it from here on.
    RegisterDocTemplate();

    // 4. The command line. Without arguments File New goes through the
    //    application's routing and creates the document, the frame and the
    //    view; a file name opens that file instead.
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);

    // 5. A command that failed, or one that ends the program, ends it here.
    if (!ProcessShellCommand(cmdInfo))
        return false;

    // 6. A successful command need not have made a window ("dde" makes
    //    none); there is then nothing to show and nothing to wait for.
    if (m_pMainWnd == nullptr)
        return false;
    // After the command line, whose file names are taken where the program
    // was started.
    if (m_startedFromDesktop)
        EnterDesktopStageFolder();
    StoreStartScene();
    OpenStudyTools();
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return true;
}

void CTintraxApp::RegisterDocTemplate()
{
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RuntimeClassOf<CTintraxDoc>(), RuntimeClassOf<CMainFrame>(),
        RuntimeClassOf<CTintraxView>()));
}

void CTintraxApp::StoreStartScene()
{
    if (!m_startScene.has_value())
        return;
    auto* view = static_cast<CTintraxView*>(static_cast<CFrameWnd*>(m_pMainWnd)->GetActiveView());
    if (view == nullptr || g_input == nullptr)
        return;
    *g_input = *m_startScene;
    CopyRecordIntoScene(*m_startScene);
    view->SetDialogStartValues(*m_startScene);
    // A scene handed out for a course is worked on wherever the program
    // was started; the messages say where the files went.
    view->SetFullPathsInMessages(true);
}

void CTintraxApp::OpenStudyTools()
{
    if (!m_studyTools)
        return;
    auto* frame = static_cast<CFrameWnd*>(m_pMainWnd);
    frame->InsertMenuPopups(IDR_STUDY, 1);
    auto* view = static_cast<CTintraxView*>(frame->GetActiveView());
    if (view != nullptr && m_studentFolder.has_value())
        view->OpenStudentFolder(*m_studentFolder);
}

void CTintraxApp::EnterDesktopStageFolder()
{
    if (const std::optional<std::string> why = UnusableHome()) {
        // As a start from a terminal does.
        Tell(*why + " The stage files go into the current directory.");
        return;
    }
    const std::filesystem::path folder = DesktopStageFolder();
    if (const std::optional<std::string> error = EnterStageFolder(folder)) {
        // The window still works; each command then tells where it wrote.
        Tell(*error + " The stage files go into the current directory.");
        return;
    }
    auto* view = static_cast<CTintraxView*>(static_cast<CFrameWnd*>(m_pMainWnd)->GetActiveView());
    if (view == nullptr)
        return;
    view->SetFullPathsInMessages(true);
    if (MagnifiedClient* magnifier = view->Magnifier())
        magnifier->SetToolTipLastLine(QStringLiteral("Stage files: ") + QString::fromStdString(folder.string()));
}

void CTintraxApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

CAboutDlg::CAboutDlg()
    : DeclaredClass(IDD_ABOUTBOX)
{
}

CAboutDlg::~CAboutDlg() = default;

// Empty: the framework's defaults end the box.
const AFX_MSGMAP CAboutDlg::messageMap = MessageMap();

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}
