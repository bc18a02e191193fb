#include "ViewWindow.h"

#include "DeclaredClass.h"
#include "Document.h"
#include "SceneReset.h"
#include "resource.h"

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
    m_frame = document->GetViews().front()->GetParentFrame();
    QApplication::processEvents();
}

ViewWindow::~ViewWindow()
{
    m_template.reset();
    ResetScene();
}
