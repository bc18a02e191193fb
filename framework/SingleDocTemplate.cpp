#include "framework/SingleDocTemplate.h"

#include "framework/AppGlobals.h"
#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "framework/View.h"
#include "framework/WinApp.h"

#include <QWidget>

const CRuntimeClass CSingleDocTemplate::runtimeClass = RuntimeClass("CSingleDocTemplate");

CSingleDocTemplate::CSingleDocTemplate(unsigned nIDResource, const CRuntimeClass* pDocClass,
    const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : DeclaredClass(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    // The document's views belong to its frame; a frame still open when the
    // template goes is closed first, so no view outlives its document.
    if (m_pOnlyDoc != nullptr)
        while (!m_pOnlyDoc->GetViews().empty()) {
            CFrameWnd* frame = m_pOnlyDoc->GetViews().front()->GetParentFrame();
            if (frame == nullptr)
                break;
            delete frame;
        }
}

namespace {

CFrameWnd* FrameOf(const CDocument& document)
{
    return document.GetViews().empty() ? nullptr : document.GetViews().front()->GetParentFrame();
}

// Opening the file that is the document already reads nothing again.
void BringForward(CFrameWnd* frame)
{
    if (frame == nullptr || frame->GetSafeHwnd() == nullptr || !frame->GetSafeHwnd()->isVisible())
        return;
    frame->GetSafeHwnd()->raise();
    frame->GetSafeHwnd()->activateWindow();
}

}  // namespace

CDocument* CSingleDocTemplate::OpenDocumentFile(const QString& pathName, bool makeVisible)
{
    if (m_pOnlyDoc != nullptr && !pathName.isEmpty() && m_pOnlyDoc->GetPathName() == pathName) {
        BringForward(FrameOf(*m_pOnlyDoc));
        return m_pOnlyDoc.get();
    }

    bool createdDocument = false;
    if (m_pOnlyDoc == nullptr) {
        m_pOnlyDoc.reset(CreateNewDocument());
        if (m_pOnlyDoc == nullptr)
            return nullptr;
        createdDocument = true;
    }
    CDocument* document = m_pOnlyDoc.get();

    bool createdFrame = false;
    CFrameWnd* frame = FrameOf(*document);
    if (frame == nullptr) {
        frame = CreateNewFrame(document);
        if (frame == nullptr)
            return nullptr;
        createdFrame = true;
    }

    // What went wrong has been told; a frame and a document made for this
    // call go again, and a document that was there keeps its title and
    // path.
    auto undo = [&] {
        if (createdFrame)
            delete frame;
        if (createdDocument)
            m_pOnlyDoc.reset();
        return nullptr;
    };
    if (pathName.isEmpty()) {
        SetDefaultTitle(document);
        if (!document->OnNewDocument())
            return undo();
    } else {
        if (!document->OnOpenDocument(pathName))
            return undo();
        document->SetPathName(pathName);
    }

    CWinApp* app = AfxGetApp();
    if (createdFrame && app != nullptr && app->m_pMainWnd == nullptr)
        app->m_pMainWnd = frame;
    frame->InitialUpdateFrame(document, makeVisible);
    return document;
}
