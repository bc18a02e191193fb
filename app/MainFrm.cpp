/*
 * Registers the frame class for creation by name and leaves window set-up and message handling to
 * CFrameWnd.
 */
#include "app/MainFrm.h"

const CRuntimeClass CMainFrame::runtimeClass = RuntimeClass("CMainFrame", &CreateDynamic<CMainFrame>);

const AFX_MSGMAP CMainFrame::messageMap = MessageMap();

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate(CCreateContext* pContext)
{
    // Any result but -1 is reported as 0.
    if (CFrameWnd::OnCreate(pContext) == -1)
        return -1;
    return 0;
}

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    return CFrameWnd::PreCreateWindow(cs);
}
