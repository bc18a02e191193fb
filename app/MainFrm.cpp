#include "app/MainFrm.h"

#include "res/resource.h"
#include "view/TintraxView.h"

const CRuntimeClass CMainFrame::runtimeClass = RuntimeClass("CMainFrame", &CreateDynamic<CMainFrame>);

const AFX_MSGMAP CMainFrame::messageMap = MessageMap();

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate(CCreateContext* pContext)
{
    if (CFrameWnd::OnCreate(pContext) == -1)
        return -1;
    // The study tools' keys work in every window, so that they are the
    // same for every user; their menu comes only when asked for.
    AddAccelerators(IDR_STUDY);
    return 0;
}

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    return CFrameWnd::PreCreateWindow(cs);
}

void CMainFrame::OnUpdateFrameTitle()
{
    CFrameWnd::OnUpdateFrameTitle();
    const auto* view = dynamic_cast<const CTintraxView*>(GetActiveView());
    const StudentFolder* student = view != nullptr ? view->Student() : nullptr;
    if (student == nullptr)
        return;
    QString caption = GetWindowText() + QStringLiteral(" - student ") + QString::fromStdString(student->Folder());
    if (student->Compared())
        caption += QStringLiteral(": ") + QString::fromStdString(student->Verdict());
    SetWindowText(caption);
}
