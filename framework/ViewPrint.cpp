// A view's printing: the job, its pages and print preview.
#include "framework/View.h"

#include "framework/AppGlobals.h"
#include "framework/DC.h"
#include "framework/FrameworkTexts.h"
#include "framework/PrintDialog.h"
#include "framework/PrintInfo.h"
#include "framework/Surface.h"
#include "framework/WinApp.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPointer>

namespace {

// Pages are drawn at the resolution views draw the screen with, then
// scaled to the printer's.
constexpr int kPageDotsPerInch = 96;

bool IsBlank(const QImage& page)
{
    QImage blank(page.size(), page.format());
    blank.fill(Surface::kBackground);
    return page == blank;
}

// The preview's layout and the page count the settings keep for it.
QPrintPreviewWidget::ViewMode ViewModeFor(int previewPages)
{
    return previewPages == 2 ? QPrintPreviewWidget::FacingPagesView : QPrintPreviewWidget::SinglePageView;
}

int PreviewPagesFor(QPrintPreviewWidget::ViewMode mode)
{
    return mode == QPrintPreviewWidget::SinglePageView ? 1 : 2;
}

}  // namespace

void CView::OnFilePrint()
{
    CPrintInfo info;
    RunPrintJob(info);
}

void CView::OnFilePrintDirect()
{
    CPrintInfo info;
    info.m_bDirect = true;
    RunPrintJob(info);
}

void CView::RunPrintJob(CPrintInfo& info)
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return;
    info.m_pPrinter = &app->GetPrinter();
    if (!OnPreparePrinting(&info))
        return;
    if (!PrintPages(*info.m_pPrinter, info)) {
        AfxMessageBox(QString::fromUtf8(kCannotStartPrinting), MB_OK | MB_ICONEXCLAMATION);
        app->ResetPrinter();
    }
}

bool CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

bool CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    if (pInfo->m_bDirect || pInfo->m_bPreview)
        return true;
    CPrintDialog dialog(false);
    return dialog.DoModal() == IDOK;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*)
{
}

void CView::OnEndPrinting(CDC*, CPrintInfo*)
{
}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

bool CView::PrintPages(QPrinter& printer, CPrintInfo& info)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    Surface page(nullptr);
    page.Resize(printer.pageLayout().paintRectPixels(kPageDotsPerInch).width(),
        printer.pageLayout().paintRectPixels(kPageDotsPerInch).height());
    {
        CDC dc(&page);
        OnBeginPrinting(&dc, &info);
    }
    // Without a page count from the view, the first page is the last.
    const unsigned lastPage = info.m_nMaxPage == CPrintInfo::kUnknownPageCount ? info.m_nMinPage : info.m_nMaxPage;
    for (info.m_nCurPage = info.m_nMinPage; info.m_nCurPage <= lastPage; ++info.m_nCurPage) {
        if (info.m_nCurPage != info.m_nMinPage)
            printer.newPage();
        page.Erase();
        {
            CDC dc(&page);
            OnPrint(&dc, &info);
        }
        // A page the view left empty stays empty on paper too.
        if (!IsBlank(page.Image()))
            painter.drawImage(QRect(0, 0, painter.device()->width(), painter.device()->height()), page.Image());
    }
    CDC dc(&page);
    OnEndPrinting(&dc, &info);
    painter.end();
    return true;
}

void CView::OnFilePrintPreview()
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return;
    CPrintInfo info;
    info.m_bPreview = true;
    info.m_pPrinter = &app->GetPrinter();
    if (!OnPreparePrinting(&info))
        return;

    const CWnd* owner = AfxGetMainWnd();
    const QPointer<QPrintPreviewDialog> dialog =
        new QPrintPreviewDialog(info.m_pPrinter, owner != nullptr ? owner->GetSafeHwnd() : nullptr);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
        [this, &info](QPrinter* printer) { PrintPages(*printer, info); });
    auto* pages = dialog->findChild<QPrintPreviewWidget*>();
    const QPrintPreviewWidget::ViewMode shownFirst = ViewModeFor(app->m_nNumPreviewPages);
    if (pages != nullptr)
        pages->setViewMode(shownFirst);
    dialog->exec();
    // A layout the user chose is kept for the next preview, and the next
    // run.
    if (dialog != nullptr && pages != nullptr && pages->viewMode() != shownFirst)
        app->m_nNumPreviewPages = PreviewPagesFor(pages->viewMode());
    delete dialog;
}
