// The main frame: the menu and the view, and nothing else (no tool bar, no
// status bar).
#pragma once

#include "FrameWnd.h"

class CMainFrame : public CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    const CRuntimeClass* GetRuntimeClass() const override;
    static const CRuntimeClass runtimeClass;

#ifndef NDEBUG
    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;
#endif

    const AFX_MSGMAP* GetMessageMap() const override;
    static const AFX_MSGMAP messageMap;

protected:
    bool PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(CCreateContext* pContext) override;
};
