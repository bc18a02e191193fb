#include "MainFrm.h"

const CRuntimeClass CMainFrame::runtimeClass{"CMainFrame", &CreateDynamic<CMainFrame>, &CFrameWnd::runtimeClass};

const CRuntimeClass* CMainFrame::GetRuntimeClass() const
{
    return &runtimeClass;
}

const AFX_MSGMAP CMainFrame::messageMap{&CFrameWnd::messageMap, {}};

const AFX_MSGMAP* CMainFrame::GetMessageMap() const
{
    return &messageMap;
}

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate(CCreateContext* pContext)
{
    if (CFrameWnd::OnCreate(pContext) == -1)
        return -1;
    return 0;
}

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    return CFrameWnd::PreCreateWindow(cs);
}

#ifndef NDEBUG
void CMainFrame::AssertValid() const
{
    CFrameWnd::AssertValid();
}

void CMainFrame::Dump(CDumpContext& dc) const
{
    CFrameWnd::Dump(dc);
}
#endif
