#include "view/TintraxView.h"

#include "core/stages/Commands.h"
#include "core/stages/PenRamp.h"
#include "core/stages/PlotPoint.h"
#include "core/stages/Scene.h"
#include "framework/AppGlobals.h"
#include "framework/DC.h"
#include "framework/Document.h"
#include "framework/DumpContext.h"
#include "input/InputCommand.h"
#include "res/resource.h"
#include "view/MagnifiedClient.h"
#include "view/PictureDescription.h"
#include "view/StepPanel.h"

#include <QString>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

CTintraxView*& LivingView()
{
    static CTintraxView* view = nullptr;
    return view;
}

// The shading core's plot target while a view exists.
void PlotIntoLivingView(std::int32_t x, std::int32_t y, double intensity)
{
    if (CTintraxView* view = LivingView())
        view->PlotPoint(x, y, intensity);
}

}  // namespace

const CRuntimeClass CTintraxView::runtimeClass = RuntimeClass("CTintraxView", &CreateDynamic<CTintraxView>);

const AFX_MSGMAP_ENTRY CTintraxView::messageEntries[] = {
    {ID_PRIKAZI_TRIKOTNIK, Handler(&CTintraxView::OnPrikaziTrikotnik)},
    {ID_SENCENJE, Handler(&CTintraxView::OnSencenje)},
    {ID_VNOS_PODATKOV, Handler(&CTintraxView::OnVnosPodatkov)},
    {ID_IZHOD, Handler(&CTintraxView::OnIzhod)},
    {ID_SENCENJE_PO_KORAKIH, Handler(&CTintraxView::OnSencenjePoKorakih)},
    {ID_NASLEDNJA_VRSTICA, Handler(&CTintraxView::OnNaslednjaVrstica)},
    {ID_VRSTICA_NAZAJ, Handler(&CTintraxView::OnVrsticaNazaj)},
    {ID_NASLEDNJA_TOCKA, Handler(&CTintraxView::OnNaslednjaTocka)},
    {ID_DO_KONCA, Handler(&CTintraxView::OnDoKonca)},
    {ID_USTAVI_KORAKE, Handler(&CTintraxView::OnUstaviKorake)},
    {ID_DO_PRVE_RAZLIKE, Handler(&CTintraxView::OnDoPrveRazlike)},
    {ID_MAPA_STUDENTA, Handler(&CTintraxView::OnMapaStudenta)},
};

const AFX_MSGMAP CTintraxView::messageMap = MessageMap(messageEntries);

CTintraxView::CTintraxView()
{
    g_input = new InputRecord{};
    LivingView() = this;
    SetPlotTarget(&PlotIntoLivingView);
}

CTintraxView::~CTintraxView()
{
    if (LivingView() == this) {
        LivingView() = nullptr;
        SetPlotTarget(nullptr);
    }
    delete g_input;
    g_input = nullptr;
    MakePens(false);
}

void CTintraxView::MakePens(bool create)
{
    for (int i = 0; i < kPenCount; ++i) {
        CPen& pen = m_pens[static_cast<std::size_t>(i)];
        pen.DeleteObject();
        if (create)
            pen.CreatePen(PS_SOLID, 1,
                RGB(RampByte(i, g_input->red), RampByte(i, g_input->green), RampByte(i, g_input->blue)));
    }
}

void CTintraxView::PlotPoint(std::int32_t x, std::int32_t y, double intensity)
{
    const std::int32_t penNumber = PenNumber(intensity);
    CClientDC dc(this);
    dc.SelectObject(&m_pens[PenIndex(penNumber)]);
    // A line from one pixel down and right back to the point paints only
    // its start, since a line's end point is left out.
    dc.MoveTo(std::int64_t{x} + 1, std::int64_t{y} + 1);
    dc.LineTo(x, y);
    CDumpContext& dump = AfxDump();
    if (dump.IsEnabled())
        dump << "Pen = " << penNumber << "\n";
}

void CTintraxView::PlotSpans(EntryRange range)
{
    // Every span pixel is plotted as PlotPoint plots it: pixel (x + 1, y + 1)
    // in the pen of its intensity, then its trace line. A context of its own
    // per pixel costs more than the pixel, and a triangle can have a million,
    // so the pixels share one context and its painter. While shading every
    // pen exists, so no pixel needs a fresh context's default pen.
    CClientDC dc(this);
    CPixelPainter painter(dc);
    CDumpContext& dump = AfxDump();
    const bool traced = dump.IsEnabled();
    // A pixel written could, as far as the compiler knows, be the count, so
    // the loop keeps its own copy.
    const std::int32_t count = std::min(range.last, g_spanCount);
    for (std::int32_t i = std::max(range.first, 1); i <= count; ++i) {
        const ScanPoint& span = g_spans[static_cast<std::size_t>(i)];
        const std::int32_t penNumber = PenNumber(span.intensity);
        painter.Paint(std::int64_t{span.x} + 1, std::int64_t{span.y} + 1, m_pens[PenIndex(penNumber)]);
        if (traced)
            dump << "Pen = " << penNumber << "\n";
    }
}

void CTintraxView::OnPrikaziTrikotnik()
{
    CommandOutput output;
    output.sceneAccepted = [this] {
        CClientDC dc(this);
        RedrawWindow(RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        dc.TextOut(10, 10, QStringLiteral("KORA Plivnet"));
        dc.TextOut(10, 25, QStringLiteral("Vaje DOZ 98/99"));
        dc.TextOut(RealToInt(g_light.x), RealToInt(g_light.y), QStringLiteral("Luc"));
    };
    // The ordering overwrites the traced outline that the file lists.
    output.outlineTraced = [this] { m_inspector.NoteOutline(g_outline, g_outlineCount); };
    // A refused scene changes nothing: the old outline, picture and files
    // stay as they were.
    CommandReport report(ShowTriangle(output));
    if (report.refusal.has_value()) {
        report.refusalConsequence = "Nothing was traced and no file was written.";
    } else {
        m_inspector.NoteLighting(g_vertex, g_intensity, g_light);
        if (m_magnifier != nullptr)
            m_magnifier->PictureChanged();
        DescribePicture("Prikazi trikotnik");
    }
    Report(report);
}

void CTintraxView::OnSencenje()
{
    EndStepping();
    MakePens(true);
    CommandReport report(ShadeTriangle(CommandOutput{}));
    if (report.refusal.has_value()) {
        report.refusalConsequence = "No span was built, \"koncni.out\" was not written and the picture was left as it is.";
    } else {
        m_inspector.NoteSpans(PenColours());
        RedrawWindow(RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        PlotSpans({1, g_spanCount});
        if (m_student.has_value()) {
            CompareStudent();
            ShowDifferencePicture();
        }
        if (m_magnifier != nullptr)
            m_magnifier->PictureChanged();
        DescribePicture("Sencenje");
    }
    MakePens(false);
    Report(report);
}

void CTintraxView::OnVnosPodatkov()
{
    RunInputCommand(m_dialogStartValues);
}

void CTintraxView::OnIzhod()
{
}

void CTintraxView::OnDraw(CDC* pDC)
{
    // The view keeps no picture, so there is nothing to draw. An erase that
    // the stepping did not ask for (a resize, a new document, a drawing
    // command) ends the stepping, whose picture it took away.
    (void)pDC;
    if (m_steps.has_value() && !m_clearingForSteps && !m_printing)
        EndStepping();
#ifndef NDEBUG
    if (const CDocument* document = GetDocument())
        document->AssertValid();
#endif
}

void CTintraxView::OnInitialUpdate()
{
    if (m_magnifier == nullptr && GetSafeHwnd() != nullptr)
        m_magnifier = std::make_unique<MagnifiedClient>(*this, m_inspector);
    if (QWidget* picture = GetSafeHwnd(); picture != nullptr && picture->accessibleName().isEmpty()) {
        picture->setAccessibleName(QString::fromUtf8(kPictureName));
        picture->setAccessibleDescription(QString::fromStdString(EmptyPictureDescription()));
    }
    CView::OnInitialUpdate();
}

void CTintraxView::DescribePicture(const char* command)
{
    // The stage files were written into the current directory, which a
    // desktop start has made the documents' Tintrax folder.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (QWidget* picture = GetSafeHwnd(); picture != nullptr && g_input != nullptr)
        picture->setAccessibleDescription(QString::fromStdString(PictureDescription(command, *g_input, folder)));
}

PixelFacts::PenColours CTintraxView::PenColours() const
{
    PixelFacts::PenColours colours{};
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = m_pens[i].GetColor();
    return colours;
}

void CTintraxView::Report(const CommandReport& report)
{
    // The trace of the command comes before what the report says.
    AfxDump().Flush();
    if (report.IsEmpty())
        return;
    if (m_reportHandler) {
        m_reportHandler(report);
        return;
    }
    AfxMessageBox(QString::fromStdString(report.Message(m_fullPathsInMessages)), MB_OK | MB_ICONEXCLAMATION);
}
