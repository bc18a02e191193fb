#include "AppGlobals.h"

#include "FrameworkIds.h"
#include "StringResource.h"
#include "WinApp.h"

CWnd* AfxGetMainWnd()
{
    const CWinApp* app = AfxGetApp();
    return app != nullptr ? app->m_pMainWnd : nullptr;
}

QString AfxGetAppName()
{
    const CWinApp* app = AfxGetApp();
    return app != nullptr ? app->m_pszAppName : AfxLoadString(AFX_IDS_APP_TITLE);
}
