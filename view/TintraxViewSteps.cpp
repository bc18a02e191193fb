// The view's commands for stepping through "Sencenje". The steps paint the
// span table's entries in its own order and through PlotPoint, as the
// shading command does, so a walk to the end leaves the very picture
// "Sencenje" paints. The pens live from the first step to the end of the
// stepping, as they live through the shading command.
#include "view/TintraxView.h"

#include "core/stages/Commands.h"
#include "core/stages/Scene.h"
#include "framework/DumpContext.h"
#include "framework/FrameWnd.h"
#include "view/MagnifiedClient.h"
#include "view/StepPanel.h"

void CTintraxView::OnSencenjePoKorakih()
{
    EndStepping();
    MakePens(true);
    CommandReport report(ShadeTriangle(CommandOutput{}));
    if (report.refusal.has_value()) {
        report.refusalConsequence = "No span was built, \"koncni.out\" was not written and the picture was left as it is.";
        MakePens(false);
        Report(report);
        return;
    }
    // The comparison puts the tables back as "Sencenje" left them.
    if (m_student.has_value())
        CompareStudent();
    m_inspector.NoteSpans(PenColours());
    ClearForSteps();
    m_steps = ShadingSteps::OfOrderedOutline(g_outline, g_outlineCount, g_spanCount);
    m_stepScene = {g_vertex, g_intensity};
    ShowStepFacts();
    Report(report);
}

void CTintraxView::OnNaslednjaVrstica()
{
    if (m_steps.has_value())
        PaintStep(m_steps->NextRow());
}

void CTintraxView::OnNaslednjaTocka()
{
    if (m_steps.has_value())
        PaintStep(m_steps->NextPixel());
}

void CTintraxView::OnVrsticaNazaj()
{
    if (!m_steps.has_value() || m_steps->BackRow().IsEmpty())
        return;
    // The view keeps no picture to take pixels out of, and the entries left
    // may share pixels with those taken away: the entries left are painted
    // again on a cleared window.
    ClearForSteps();
    PlotSpans({1, m_steps->Painted()});
    AfxDump().Flush();
    ShowStepFacts();
}

void CTintraxView::OnDoKonca()
{
    if (!m_steps.has_value())
        return;
    PlotSpans(m_steps->Rest());
    AfxDump().Flush();
    // With a student's folder the whole picture is the difference picture,
    // as after "Sencenje".
    if (m_student.has_value())
        ShowDifferencePicture();
    if (m_magnifier != nullptr)
        m_magnifier->PictureChanged();
    EndStepping();
}

void CTintraxView::OnUstaviKorake()
{
    EndStepping();
}

void CTintraxView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    m_printing = true;
    CView::OnBeginPrinting(pDC, pInfo);
}

void CTintraxView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    CView::OnEndPrinting(pDC, pInfo);
    m_printing = false;
}

void CTintraxView::PaintStep(EntryRange range)
{
    if (range.IsEmpty())
        return;
    // A step paints a row at most, so each pixel takes the one way pixels
    // are painted.
    for (std::int32_t i = range.first; i <= range.last; ++i) {
        const ScanPoint& span = g_spans[static_cast<std::size_t>(i)];
        PlotPoint(span.x, span.y, span.intensity);
    }
    AfxDump().Flush();
    if (m_magnifier != nullptr)
        m_magnifier->PictureChanged();
    ShowStepFacts();
}

void CTintraxView::ShowStepFacts()
{
    if (!m_steps.has_value())
        return;
    if (m_stepPanel == nullptr) {
        CFrameWnd* frame = GetParentFrame();
        m_stepPanel = std::make_unique<StepPanel>(frame != nullptr ? frame->GetSafeHwnd() : nullptr);
    }
    std::vector<std::string> lines = StepFactLines(*m_steps, m_stepScene, g_outline, g_spans);
    if (m_student.has_value() && m_student->Compared()) {
        const std::int32_t current = m_steps->Painted();
        if (current >= 1) {
            const ScanPoint& span = g_spans[static_cast<std::size_t>(current)];
            lines.push_back(m_student->StepLine(span.x, span.y));
        } else {
            lines.push_back("Student: " + m_student->Folder() + ", " + m_student->Verdict() + "; F8 goes to the first difference");
        }
    }
    m_stepPanel->Show(lines);
}

void CTintraxView::EndStepping()
{
    if (!m_steps.has_value())
        return;
    m_steps.reset();
    MakePens(false);
    if (m_stepPanel != nullptr)
        m_stepPanel->Hide();
}

void CTintraxView::ClearForSteps()
{
    m_clearingForSteps = true;
    RedrawWindow(RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    m_clearingForSteps = false;
    if (m_magnifier != nullptr)
        m_magnifier->PictureChanged();
}

void CTintraxView::OnDoPrveRazlike()
{
    if (!m_steps.has_value() || !m_student.has_value() || !m_student->Compared())
        return;
    // The first entry still to paint whose pixel the student's file does
    // not paint in the reference's pen; the rest when there is none.
    std::int32_t entry = m_steps->Painted() + 1;
    for (; entry <= m_steps->EntryCount(); ++entry) {
        const ScanPoint& span = g_spans[static_cast<std::size_t>(entry)];
        const StudentFolder::Fate fate = m_student->FateAtTablePoint(span.x, span.y);
        if (fate == StudentFolder::Fate::WrongPen || fate == StudentFolder::Fate::Missing)
            break;
    }
    const EntryRange range = m_steps->Through(entry);
    PlotSpans(range);
    AfxDump().Flush();
    if (m_magnifier != nullptr)
        m_magnifier->PictureChanged();
    ShowStepFacts();
}
