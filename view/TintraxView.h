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

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class MagnifiedClient;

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

private:
    static const AFX_MSGMAP_ENTRY messageEntries[];

    void Report(const CommandReport& report);
    // Tells screen readers what the picture now shows after `command`.
    void DescribePicture(const char* command);

    // PlotPoint for every span pixel, g_spans[1..g_spanCount], in order.
    void PlotSpans();

    // The colours of the pens as they are now.
    PixelFacts::PenColours PenColours() const;

    std::array<CPen, kPenCount> m_pens;
    ReportHandler m_reportHandler;
    std::optional<InputRecord> m_dialogStartValues;
    bool m_fullPathsInMessages = false;
    PixelFacts m_inspector;
    std::unique_ptr<MagnifiedClient> m_magnifier;  // goes before the inspector it reads
};
