#include "framework/WinApp.h"

#include "framework/AppGlobals.h"
#include "framework/CommandLineInfo.h"
#include "framework/DocTemplate.h"
#include "framework/FrameworkIds.h"
#include "framework/FrameworkTexts.h"
#include "framework/QtTranslations.h"
#include "framework/RecentFileList.h"
#include "framework/ResourceSet.h"
#include "framework/StringResource.h"
#include "framework/Wnd.h"

#include <QApplication>
#include <QLocale>
#include <QPrinter>

namespace {

// The application object registers itself here; it is the one object the
// whole framework may reach from anywhere.
CWinApp*& CurrentApp()
{
    static CWinApp* current = nullptr;
    return current;
}

// The exit status when the document named on the command line could not
// be opened.
constexpr int kShellCommandFailed = 1;

// "-" always begins a switch. On Linux an absolute path begins with "/",
// so "/" begins one only when a switch name follows: "/p" prints, while
// "/home/me/x.txt" is a file.
bool IsSwitchArgument(QStringView argument)
{
    if (argument.startsWith(QLatin1Char('-')))
        return true;
    return argument.startsWith(QLatin1Char('/')) && CCommandLineInfo::IsSwitchName(argument.mid(1));
}

// The resources must be the framework's before the name is looked up, and
// the constructor that looks it up runs before any body.
const char* HandOverResources(const ResourceSet& resources, const char* appName)
{
    AfxSetResources(resources);
    return appName;
}

}  // namespace

const CRuntimeClass CWinApp::runtimeClass = RuntimeClass("CWinApp");

CWinApp::CWinApp(const char* appName)
    : m_pszAppName(appName != nullptr ? QString::fromUtf8(appName) : AfxLoadString(AFX_IDS_APP_TITLE))
    , m_pszProfileName(m_pszAppName)
{
    CurrentApp() = this;
}

CWinApp::CWinApp(const ResourceSet& resources, const char* appName)
    : CWinApp(HandOverResources(resources, appName))
{
}

CWinApp::~CWinApp()
{
    m_templates.clear();
    m_printer.reset();
    if (CurrentApp() == this)
        CurrentApp() = nullptr;
}

// The application object answers none of the standard commands itself; a
// program's application lists those it wants, such as File New.
const AFX_MSGMAP CWinApp::messageMap = MessageMap();

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    m_templates.emplace_back(pTemplate);
}

CDocTemplate* CWinApp::GetFirstDocTemplate() const
{
    return m_templates.empty() ? nullptr : m_templates.front().get();
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) const
{
    for (qsizetype i = 0; i < m_arguments.size(); ++i) {
        const QStringView argument = m_arguments[i];
        const bool isSwitch = IsSwitchArgument(argument);
        rCmdInfo.ParseParam(isSwitch ? argument.mid(1) : argument, isSwitch, i + 1 == m_arguments.size());
    }
}

bool CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        if (!OnCmdMsg(ID_FILE_NEW, CmdMode::Execute))
            OnFileNew();
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        if (OpenDocumentFile(rCmdInfo.m_strFileName) == nullptr) {
            m_nExitCode = kShellCommandFailed;
            return false;
        }
        return true;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        PrintFromShell(rCmdInfo);
        return false;
    case CCommandLineInfo::FileDDE:
        // The desktop would now send its requests to the waiting program;
        // no Linux desktop does, so the command succeeds without a window
        // and start-up, finding none, ends the program.
        return true;
    case CCommandLineInfo::AppUnregister:
        UnregisterFromShell(rCmdInfo);
        return false;
    case CCommandLineInfo::FileNothing:
        return false;
    }
    return false;
}

// Prints the file (or, without one, a new document) on the printer, or on
// the printer named after it, without a dialog and without showing a
// window.
void CWinApp::PrintFromShell(const CCommandLineInfo& rCmdInfo)
{
    const bool opened = rCmdInfo.m_strFileName.isEmpty()
        ? GetFirstDocTemplate() != nullptr && GetFirstDocTemplate()->OpenDocumentFile(QString(), false) != nullptr
        : OpenDocumentFile(rCmdInfo.m_strFileName, false) != nullptr;
    if (!opened) {
        m_nExitCode = kShellCommandFailed;
        return;
    }
    if (rCmdInfo.m_nShellCommand == CCommandLineInfo::FilePrintTo)
        GetPrinter().setPrinterName(rCmdInfo.m_strPrinterName);
    if (m_pMainWnd != nullptr)
        m_pMainWnd->OnCommand(ID_FILE_PRINT_DIRECT);
}

// Nothing of the program is registered with the desktop; what unregistering
// can undo is the settings. "Embedding" with it keeps the message box away.
void CWinApp::UnregisterFromShell(const CCommandLineInfo& rCmdInfo)
{
    const bool removed = Unregister();
    // Writing the settings at exit would bring them back.
    m_bSaveProfileAtExit = false;
    if (!rCmdInfo.m_bRunEmbedded)
        AfxMessageBox(QString::fromUtf8(removed ? kSettingsRemoved : kSettingsNotRemoved).arg(m_pszAppName),
            MB_OK | (removed ? MB_ICONINFORMATION : MB_ICONEXCLAMATION));
}

void CWinApp::OnFileNew()
{
    if (CDocTemplate* docTemplate = GetFirstDocTemplate())
        docTemplate->OpenDocumentFile(QString());
}

QPrinter& CWinApp::GetPrinter()
{
    if (m_printer == nullptr)
        m_printer = std::make_unique<QPrinter>();
    return *m_printer;
}

void CWinApp::ResetPrinter()
{
    m_printer.reset();
}

void CWinApp::CreateQtApplication(int& argc, char** argv)
{
    m_qtApplication = std::make_unique<QApplication>(argc, argv);
    InstallQtTranslations(*m_qtApplication, QLocale::system());
    QApplication::setApplicationName(m_pszAppName);
    m_arguments = QApplication::arguments().mid(1);
}

void CWinApp::DestroyQtApplication()
{
    // Windows and the printer cannot outlive Qt.
    m_templates.clear();
    m_printer.reset();
    m_qtApplication.reset();
}

bool CWinApp::InitInstance()
{
    return true;
}

int CWinApp::Run()
{
    if (m_pMainWnd != nullptr)
        QApplication::exec();
    // Closing the main window destroys it only once the event loop runs
    // again; the loop has ended, so what is left goes now.
    m_templates.clear();
    return ExitInstance();
}

int CWinApp::ExitInstance()
{
    if (m_bSaveProfileAtExit)
        SaveStdProfileSettings();
    return m_nExitCode;
}

int AfxWinMain(int argc, char** argv)
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 1;
    app->CreateQtApplication(argc, argv);
    const int status = app->InitInstance() ? app->Run() : app->ExitInstance();
    app->DestroyQtApplication();
    return status;
}

CWinApp* AfxGetApp()
{
    return CurrentApp();
}
