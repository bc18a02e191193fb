#include "WinApp.h"

#include "AppGlobals.h"
#include "CommandLineInfo.h"
#include "DocTemplate.h"
#include "FrameworkIds.h"
#include "StringResource.h"
#include "Wnd.h"

#include <QApplication>

namespace {

// The application object registers itself here; it is the one object the
// whole framework may reach from anywhere.
CWinApp*& CurrentApp()
{
    static CWinApp* current = nullptr;
    return current;
}

}  // namespace

const CRuntimeClass CWinApp::runtimeClass{"CWinApp", nullptr, &CCmdTarget::runtimeClass};

const CRuntimeClass* CWinApp::GetRuntimeClass() const
{
    return &runtimeClass;
}

CWinApp::CWinApp(const char* appName)
    : m_pszAppName(appName != nullptr ? QString::fromUtf8(appName) : AfxLoadString(AFX_IDS_APP_TITLE))
{
    CurrentApp() = this;
}

CWinApp::~CWinApp()
{
    m_templates.clear();
    if (CurrentApp() == this)
        CurrentApp() = nullptr;
}

// The application object answers none of the standard commands itself; a
// program's application lists those it wants, such as File New.
const AFX_MSGMAP CWinApp::messageMap{&CCmdTarget::messageMap, {}};

const AFX_MSGMAP* CWinApp::GetMessageMap() const
{
    return &messageMap;
}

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
    // FIXME: file names and the framework's switches are not read yet;
    // every start is a start without arguments.
    rCmdInfo.m_nShellCommand = CCommandLineInfo::FileNew;
}

bool CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnCmdMsg(ID_FILE_NEW, CmdMode::Execute);
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        // FIXME: comes with the file commands.
        return false;
    case CCommandLineInfo::FileNothing:
        return false;
    }
    return false;
}

void CWinApp::OnFileNew()
{
    if (CDocTemplate* docTemplate = GetFirstDocTemplate())
        docTemplate->OpenDocumentFile(QString());
}

void CWinApp::CreateQtApplication(int& argc, char** argv)
{
    m_qtApplication = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(m_pszAppName);
}

void CWinApp::DestroyQtApplication()
{
    // Windows cannot outlive Qt.
    m_templates.clear();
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
    return 0;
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
