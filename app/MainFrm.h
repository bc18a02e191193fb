// The main frame: the menu and the view, and nothing else (no tool bar, no
// status bar); besides the keys of its accelerator table, the study tools'.
#pragma once

#include "framework/DeclaredClass.h"
#include "framework/FrameWnd.h"

class CMainFrame : public DeclaredClass<CMainFrame, CFrameWnd> {
public:
    CMainFrame();
    ~CMainFrame() override;

    static const CRuntimeClass runtimeClass;

    // The caption, and after it the student's folder the view compares
    // with and its verdict, when one is open.
    void OnUpdateFrameTitle() override;

    static const AFX_MSGMAP messageMap;

protected:
    bool PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(CCreateContext* pContext) override;
};
