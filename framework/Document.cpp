#include "Document.h"

#include "FrameWnd.h"
#include "View.h"

#include <algorithm>

const CRuntimeClass CDocument::runtimeClass{"CDocument", nullptr, &CCmdTarget::runtimeClass};

const CRuntimeClass* CDocument::GetRuntimeClass() const
{
    return &runtimeClass;
}

// The document's own commands (Close, Save, Save As) come with the file
// commands.
const AFX_MSGMAP CDocument::messageMap{&CCmdTarget::messageMap, {}};

const AFX_MSGMAP* CDocument::GetMessageMap() const
{
    return &messageMap;
}

void CDocument::SetTitle(const QString& title)
{
    m_strTitle = title;
    for (CView* view : m_views)
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle();
}

void CDocument::SetPathName(const QString& pathName)
{
    m_strPathName = pathName;
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}

void CDocument::DeleteContents()
{
}

void CDocument::AddView(CView* view)
{
    m_views.push_back(view);
}

void CDocument::RemoveView(CView* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void CDocument::UpdateAllViews(CView* sender)
{
    for (CView* view : m_views)
        if (view != sender)
            view->OnUpdate(sender);
}
