#include "WinApp.h"

#include "AppGlobals.h"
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
    if (CurrentApp() == this)
        CurrentApp() = nullptr;
}

void CWinApp::CreateQtApplication(int& argc, char** argv)
{
    m_qtApplication = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(m_pszAppName);
}

void CWinApp::DestroyQtApplication()
{
    m_qtApplication.reset();
}

bool CWinApp::InitInstance()
{
    return true;
}

int CWinApp::Run()
{
    if (m_pMainWnd == nullptr)
        return ExitInstance();
    QApplication::exec();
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
