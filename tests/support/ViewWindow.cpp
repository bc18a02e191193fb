#include "ViewWindow.h"

#include "Document.h"
#include "SceneReset.h"
#include "resource.h"

#include <QApplication>

namespace {

class PlainDocument : public CDocument {
public:
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const CRuntimeClass runtimeClass;
};

const CRuntimeClass PlainDocument::runtimeClass{"PlainDocument", &CreateDynamic<PlainDocument>, &CDocument::runtimeClass};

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
