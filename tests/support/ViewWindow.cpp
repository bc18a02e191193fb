/*
 * Builds the program's view through a document template, as a real frame, but with a document
 * class that adds nothing to CDocument.
 */
#include "tests/support/ViewWindow.h"

#include "core/stages/SceneReset.h"
#include "framework/DeclaredClass.h"
#include "framework/Document.h"
#include "res/resource.h"

#include <QApplication>

namespace {

class PlainDocument : public DeclaredClass<PlainDocument, CDocument> {
public:
    static const CRuntimeClass runtimeClass;
};

const CRuntimeClass PlainDocument::runtimeClass = RuntimeClass("PlainDocument", &CreateDynamic<PlainDocument>);

}  // namespace

ViewWindow::ViewWindow()
    : m_template(std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RuntimeClassOf<PlainDocument>(),
        RuntimeClassOf<CFrameWnd>(), RuntimeClassOf<CTintraxView>()))
{
    ResetScene();
    CDocument* document = m_template->OpenDocumentFile(QString(), true);
    // The frame is reached through the document's first view and only borrowed, never deleted
    // here.
    m_frame = document->GetViews().front()->GetParentFrame();
    // Lets the events of opening the window be handled before the test begins.
    QApplication::processEvents();
}

ViewWindow::~ViewWindow()
{
    m_template.reset();
    ResetScene();
}
