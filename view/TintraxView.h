// The program's view: the 256-pen ramp, the plotting of single pixels, and
// the two drawing commands that run the shading core and paint its results
// straight into the client area. The view keeps no picture: any erase of
// the client area (a resize, a new document) loses what the commands
// painted.
#pragma once

#include "core/stages/PenRamp.h"
#include "core/stages/Scene.h"
#include "framework/DeclaredClass.h"
#include "framework/Pen.h"
#include "framework/View.h"
#include "view/CommandReport.h"
#include "view/PixelFacts.h"
#include "view/ShadingSteps.h"
#include "view/StepFacts.h"
#include "view/StudentFolder.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class MagnifiedClient;
class StepPanel;

class CTintraxView : public DeclaredClass<CTintraxView, CView> {
public:
    // Creates the 256 empty pens and the input record reached through
    // g_input, with every value zero, and makes this view the shading
    // core's plot target. There is one view at a time.
    CTintraxView();
    // Takes the view away from the core's plotting, frees the input record,
    // then the pens.
    ~CTintraxView() override;

    static const CRuntimeClass runtimeClass;

    // With true, pen i becomes a solid pen whose colour is i/255 of the
    // record's colour; with false every pen is empty again.
    void MakePens(bool create);
    const CPen& Pen(int number) const { return m_pens[static_cast<std::size_t>(number)]; }

    // Paints pixel (x + 1, y + 1) with the pen for the intensity and writes
    // "Pen = N" to the dump context. Pen numbers outside 0..255 are clamped,
    // so a triangle turned away from the light paints black; an empty pen
    // leaves the context's default black pen.
    void PlotPoint(std::int32_t x, std::int32_t y, double intensity);

    // Where a command tells what went wrong. Without a handler the report
    // is a message box.
    using ReportHandler = std::function<void(const CommandReport&)>;
    void SetReportHandler(ReportHandler handler) { m_reportHandler = std::move(handler); }

    // The values "Vnos podatkov" opens its dialog with, in place of the
    // built-in triangle: those of the scene the program was started with.
    void SetDialogStartValues(const InputRecord& values) { m_dialogStartValues = values; }

    // Whether the messages name the stage files by their full paths.
    void SetFullPathsInMessages(bool fullPaths) { m_fullPathsInMessages = fullPaths; }

    void OnDraw(CDC* pDC) override;
    // Sets up the zoom and the pixel inspector on the client area, and
    // names the picture for screen readers, once.
    void OnInitialUpdate() override;

    // What the tooltip says about each client pixel, and the zoom; the
    // magnifier exists from the first update on.
    PixelFacts& Inspector() { return m_inspector; }
    MagnifiedClient* Magnifier() { return m_magnifier.get(); }

    // Whether "Sencenje" is being stepped through, and how far; the panel
    // beside the picture that shows it.
    const ShadingSteps* Steps() const { return m_steps ? &*m_steps : nullptr; }
    const StepPanel* Panel() const { return m_stepPanel.get(); }

    // A student's folder, compared at every "Sencenje" (and every stepping
    // through it): the client area then shows the difference picture, the
    // tooltip and the panel the student's values beside the reference's.
    void OpenStudentFolder(const std::string& folder);
    const StudentFolder* Student() const { return m_student ? &*m_student : nullptr; }

    static const AFX_MSGMAP messageMap;

protected:
    // "Prikazi trikotnik": clears the window, writes the captions and the
    // light marker, traces, plots and writes the outline, lights the
    // vertices and orders the outline into scanline pairs.
    void OnPrikaziTrikotnik();
    // "Sencenje": the pen ramp, the spans, a cleared window, every span
    // pixel plotted, the pens deleted.
    void OnSencenje();
    // "Izhod": does nothing.
    void OnIzhod();
    void OnVnosPodatkov();

    // Stepping through "Sencenje" (TintraxViewSteps.cpp). "Sencenje po
    // korakih" does what "Sencenje" does but paints nothing; the others
    // paint the next row, take the last row away, paint the next pixel,
    // paint the rest (which ends the stepping) and end it as it stands.
    void OnSencenjePoKorakih();
    void OnNaslednjaVrstica();
    void OnVrsticaNazaj();
    void OnNaslednjaTocka();
    void OnDoKonca();
    void OnUstaviKorake();
    // While stepping with a student's folder: paints up to the first pixel
    // where the student's file differs from the reference.
    void OnDoPrveRazlike();
    // "Mapa studenta...": asks for a student's folder.
    void OnMapaStudenta();

    // Printing draws the view on a page, which is no erase of the window.
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

private:
    static const AFX_MSGMAP_ENTRY messageEntries[];

    void Report(const CommandReport& report);
    // Tells screen readers what the picture now shows after `command`.
    void DescribePicture(const char* command);

    // PlotPoint for the span pixels g_spans[range], in order.
    void PlotSpans(EntryRange range);

    // The steps' part of the view: painting what a step adds, the panel,
    // and the end of the stepping, which deletes the pens.
    void PaintStep(EntryRange range);
    void ShowStepFacts();
    void EndStepping();
    // Clears the client area for the stepping itself, which does not end it.
    void ClearForSteps();

    // Compares the student's folder for the client area as it is now, and
    // names it and its verdict in the caption.
    void CompareStudent();
    // The difference picture over the whole client area.
    void ShowDifferencePicture();

    // The colours of the pens as they are now.
    PixelFacts::PenColours PenColours() const;

    std::array<CPen, kPenCount> m_pens;
    ReportHandler m_reportHandler;
    std::optional<InputRecord> m_dialogStartValues;
    bool m_fullPathsInMessages = false;
    std::optional<ShadingSteps> m_steps;
    StepScene m_stepScene;
    std::unique_ptr<StepPanel> m_stepPanel;
    bool m_clearingForSteps = false;
    bool m_printing = false;
    std::optional<StudentFolder> m_student;
    PixelFacts m_inspector;
    std::unique_ptr<MagnifiedClient> m_magnifier;  // goes before the inspector it reads
};
