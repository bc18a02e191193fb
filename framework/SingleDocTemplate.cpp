#include "SingleDocTemplate.h"

#include "AppGlobals.h"
#include "Document.h"
#include "FrameWnd.h"
#include "View.h"
#include "WinApp.h"

const CRuntimeClass CSingleDocTemplate::runtimeClass{"CSingleDocTemplate", nullptr, &CDocTemplate::runtimeClass};

const CRuntimeClass* CSingleDocTemplate::GetRuntimeClass() const
{
    return &runtimeClass;
}

CSingleDocTemplate::CSingleDocTemplate(unsigned nIDResource, const CRuntimeClass* pDocClass,
    const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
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

CDocument* CSingleDocTemplate::OpenDocumentFile(const QString& pathName, bool makeVisible)
{
    bool createdFrame = false;
    if (m_pOnlyDoc == nullptr) {
        m_pOnlyDoc.reset(CreateNewDocument());
        if (m_pOnlyDoc == nullptr)
            return nullptr;
    }
    CDocument* document = m_pOnlyDoc.get();

    CFrameWnd* frame = document->GetViews().empty() ? nullptr : document->GetViews().front()->GetParentFrame();
    if (frame == nullptr) {
        frame = CreateNewFrame(document);
        if (frame == nullptr)
            return nullptr;
        createdFrame = true;
    }

    if (!pathName.isEmpty()) {
        // FIXME: opening a file as the document comes with the file
        // commands; until then only New is possible.
        return nullptr;
    }
    SetDefaultTitle(document);
    if (!document->OnNewDocument()) {
        if (createdFrame)
            delete frame;
        return nullptr;
    }

    CWinApp* app = AfxGetApp();
    if (createdFrame && app != nullptr && app->m_pMainWnd == nullptr)
        app->m_pMainWnd = frame;
    frame->InitialUpdateFrame(document, makeVisible);
    return document;
}
