/*
 * Opens a frame and view through a single-document template on a bare document class, so tests
 * drive the view without the program's own document. The scene is reset before the window opens
 * and again after the template is gone, because it is global and would otherwise carry over
 * between tests.
 */
#include "ViewWindow.h"

#include "Document.h"
#include "SceneReset.h"
#include "Surface.h"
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
    m_view = static_cast<CTintraxView*>(document->GetViews().front());
    m_frame = m_view->GetParentFrame();
    // Delivers the events queued while opening, before a test sends its first command.
    QApplication::processEvents();
}

ViewWindow::~ViewWindow()
{
    m_template.reset();
    ResetScene();
}

const QImage& ViewWindow::Picture() const
{
    return m_view->ClientSurface()->Image();
}

void StoreBuiltInInput()
{
    *g_input = InputRecord{300, 150, 450, 100, 250, 250, 0, 0, 0, 130, 270, 75, 100, 100, 100};
    // Copied from the record just filled; vertices are numbered from 1, so slot 0 stays untouched.
    g_vertex[1] = {g_input->x1, g_input->y1, g_input->z1};
    g_vertex[2] = {g_input->x2, g_input->y2, g_input->z2};
    g_vertex[3] = {g_input->x3, g_input->y3, g_input->z3};
    g_light = {g_input->lx, g_input->ly, g_input->lz};
}
