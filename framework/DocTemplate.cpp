/*
 * Creates the document and the frame from the run-time classes given to the constructor, checking
 * each object's kind before the cast. While it loads, the frame receives the view class, the
 * document and this template through a creation context. Names and titles come from one string
 * resource, split at its newlines.
 */
#include "framework/DocTemplate.h"

#include "framework/CreateContext.h"
#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "framework/FrameworkTexts.h"
#include "framework/StringResource.h"

#include <QStringList>

const CRuntimeClass CDocTemplate::runtimeClass = RuntimeClass("CDocTemplate");

CDocTemplate::CDocTemplate(unsigned nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
    const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource)
    , m_pDocClass(pDocClass)
    , m_pFrameClass(pFrameClass)
    , m_pViewClass(pViewClass)
{
}

QString CDocTemplate::GetDocString(DocStringIndex index) const
{
    // Fields count from 0: "A\nB" gives "B" for docName, which is 1, and an empty string for
    // fileNewName, which is 2.
    const QStringList fields = AfxLoadString(m_nIDResource).split(QLatin1Char('\n'));
    return index < fields.size() ? fields[index] : QString();
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CObject* object = m_pDocClass->CreateObject();
    // Deleting null does nothing, so one branch serves both a failed creation and an object of the
    // wrong kind.
    if (object == nullptr || !object->IsKindOf(&CDocument::runtimeClass)) {
        delete object;
        return nullptr;
    }
    auto* document = static_cast<CDocument*>(object);
    document->SetDocTemplate(this);
    return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* document)
{
    CObject* object = m_pFrameClass->CreateObject();
    if (object == nullptr || !object->IsKindOf(&CFrameWnd::runtimeClass)) {
        delete object;
        return nullptr;
    }
    auto* frame = static_cast<CFrameWnd*>(object);
    CCreateContext context{m_pViewClass, document, this};
    // A frame that fails to load has destroyed itself.
    return frame->LoadFrame(m_nIDResource, &context) ? frame : nullptr;
}

void CDocTemplate::SetDefaultTitle(CDocument* document) const
{
    const QString name = GetDocString(docName);
    document->SetTitle(name.isEmpty() ? QString::fromUtf8(kUntitled) : name);
}
