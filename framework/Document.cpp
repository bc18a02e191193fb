/*
 * Keeps a document's title, path and list of views, and handles its Close, Save and Save As
 * commands. Frames are reached through the views, so a document without views has no caption to
 * renew and no window to close. The views are held as plain pointers, so each must be removed
 * before it is destroyed.
 */
#include "framework/Document.h"

#include "framework/AppGlobals.h"
#include "framework/FrameWnd.h"
#include "framework/FrameworkIds.h"
#include "framework/FullPath.h"
#include "framework/View.h"
#include "framework/WinApp.h"

#include <QWidget>

#include <algorithm>

const CRuntimeClass CDocument::runtimeClass = RuntimeClass("CDocument");

const AFX_MSGMAP_ENTRY CDocument::messageEntries[] = {
    {ID_FILE_CLOSE, Handler(&CDocument::OnFileClose)},
    {ID_FILE_SAVE, Handler(&CDocument::OnFileSave)},
    {ID_FILE_SAVE_AS, Handler(&CDocument::OnFileSaveAs)},
};

const AFX_MSGMAP CDocument::messageMap = MessageMap(messageEntries);

void CDocument::SetTitle(const QString& title)
{
    m_strTitle = title;
    for (CView* view : m_views)
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle();
}

void CDocument::SetPathName(const QString& pathName, bool addToRecentFiles)
{
    // The path is stored first because the title is taken from it; SetTitle then renews the
    // captions.
    m_strPathName = AfxFullPath(pathName);
    SetTitle(AfxGetFileTitle(m_strPathName));
    if (CWinApp* app = AfxGetApp(); app != nullptr && addToRecentFiles)
        app->AddToRecentFileList(m_strPathName);
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    // With an empty path, the next Save asks for a name.
    m_strPathName.clear();
    SetModifiedFlag(false);
    m_readFromItsFile = false;
    return true;
}

void CDocument::DeleteContents()
{
}

void CDocument::OnCloseDocument()
{
    // Closing a frame destroys its view, which leaves this list; the frames
    // are gathered first.
    std::vector<CFrameWnd*> frames;
    // Two views in one frame add that frame once, so its window is asked to close once.
    for (CView* view : m_views)
        if (CFrameWnd* frame = view->GetParentFrame(); std::find(frames.begin(), frames.end(), frame) == frames.end())
            frames.push_back(frame);
    for (CFrameWnd* frame : frames)
        if (QWidget* window = frame->GetSafeHwnd())
            window->close();
}

void CDocument::OnFileClose()
{
    // The document is never left modified by this program's commands, so
    // there is nothing to offer to save.
    OnCloseDocument();
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(QString());
}

void CDocument::AddView(CView* view)
{
    m_views.push_back(view);
}

void CDocument::RemoveView(CView* view)
{
    // Takes out every entry equal to view; a view that is not listed changes nothing.
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}
