/*
 * Answers questions about the running application through AfxGetApp, with fallbacks for calls made
 * before that object exists.
 */
#include "framework/AppGlobals.h"

#include "framework/FrameworkIds.h"
#include "framework/StringResource.h"
#include "framework/WinApp.h"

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
