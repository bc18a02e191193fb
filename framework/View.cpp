#include "framework/View.h"

#include "framework/CreateContext.h"
#include "framework/DC.h"
#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "framework/FrameworkIds.h"
#include "framework/Surface.h"

#include <QMainWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>

#include <utility>

// The view's widget shows the surface, one surface pixel per logical pixel;
// on a high-DPI screen each becomes a crisp block, since the painter scales
// without smoothing.
class CView::Window : public QWidget {
public:
    Window(CView* owner, QWidget* parent)
        : QWidget(parent)
        , m_owner(owner)
    {
        // Every pixel comes from the surface; Qt need not clear first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    ~Window() override { m_owner->OnWidgetDestroyed(); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        const Surface* surface = m_owner->ClientSurface();
        const QRect area = event->rect();
        if (surface == nullptr) {
            painter.fillRect(area, QColor::fromRgb(Surface::kBackground));
            return;
        }
        const QImage& image = surface->Image();
        // A part of the widget that the surface does not cover yet (a
        // resize in progress) shows the background.
        for (const QRect& uncovered : QRegion(area).subtracted(QRegion(image.rect())))
            painter.fillRect(uncovered, QColor::fromRgb(Surface::kBackground));
        const QRect shown = area & image.rect();
        if (!shown.isEmpty())
            painter.drawImage(shown, image, shown);
    }

    void resizeEvent(QResizeEvent* event) override { m_owner->OnSize(event->size().width(), event->size().height()); }

private:
    CView* m_owner;
};

const CRuntimeClass CView::runtimeClass = RuntimeClass("CView");

// Every view prints; F6 and Shift+F6 move between the panes of a split
// window, which this framework does not make, so nobody answers them.
const AFX_MSGMAP_ENTRY CView::messageEntries[] = {
    {ID_FILE_PRINT, Handler(&CView::OnFilePrint)},
    {ID_FILE_PRINT_DIRECT, Handler(&CView::OnFilePrintDirect)},
    {ID_FILE_PRINT_PREVIEW, Handler(&CView::OnFilePrintPreview)},
};

const AFX_MSGMAP CView::messageMap = MessageMap(messageEntries);

CView::CView() = default;

CView::~CView()
{
    if (m_pParentFrame != nullptr && m_pParentFrame->GetActiveView() == this)
        m_pParentFrame->SetActiveView(nullptr);
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
    // The widget goes before the surface it shows.
    delete std::exchange(m_hWnd, nullptr);
}

bool CView::Create(CFrameWnd* parent, CCreateContext* pContext)
{
    auto* frameWindow = static_cast<QMainWindow*>(parent->GetSafeHwnd());
    auto* window = new Window(this, frameWindow);
    m_hWnd = window;
    m_surface = std::make_unique<Surface>(window);
    frameWindow->setCentralWidget(window);
    m_pParentFrame = parent;
    if (pContext != nullptr && pContext->m_pCurrentDoc != nullptr) {
        m_pDocument = pContext->m_pCurrentDoc;
        m_pDocument->AddView(this);
    }
    return true;
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr);
}

void CView::OnUpdate(CView* sender)
{
    (void)sender;
    Invalidate(true);
}

bool CView::OnCmdMsg(unsigned nID, CmdMode mode)
{
    if (CWnd::OnCmdMsg(nID, mode))
        return true;
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, mode);
}

Surface* CView::ClientSurface()
{
    return m_surface.get();
}

void CView::OnSize(int cx, int cy)
{
    if (m_surface == nullptr)
        return;
    m_surface->Resize(cx, cy);
    CClientDC dc(this);
    OnDraw(&dc);
}

void CView::EraseClient()
{
    if (m_surface == nullptr)
        return;
    m_surface->Erase();
    CClientDC dc(this);
    OnDraw(&dc);
}

void CView::PostNcDestroy()
{
    delete this;
}
