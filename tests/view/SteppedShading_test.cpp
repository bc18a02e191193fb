// "Sencenje" stepped through, sent through the routing as the keys send it,
// and checked against what "Sencenje" itself paints and writes: its span
// file says which lines make each scan row, and its picture gives every
// pixel's colour. Also the panel's text and what ends the stepping.
#include "tests/support/BuiltInInput.h"
#include "tests/support/FileText.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/StageFileText.h"
#include "tests/support/ViewWindow.h"

#include "core/text/PlainNumberText.h"
#include "res/resource.h"
#include "view/MagnifiedClient.h"
#include "view/StepPanel.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace core;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr int kWidth = 640;
constexpr int kHeight = 480;

struct SteppedScene {
    const char* name;
    InputRecord values;
};

// Both scenes pair their outline on single rows, so a scan row is the
// span file's lines of one y.
const SteppedScene kScenes[] = {
    {"built-in", kBuiltInInput},
    // Taller, with the middle vertex between the others, in an orange.
    {"taller, middle vertex between", {100, 50, 200, 100, 200, 300, 0, 0, 0, 130, 270, 75, 100, 60, 10}},
};

// The lines of the span file that the first `rows` scan rows hold, and
// then the next `pixels` lines.
std::vector<SpanLine> FirstRowsAndPixels(const std::vector<SpanLine>& lines, int rows, int pixels)
{
    std::vector<SpanLine> taken;
    std::vector<int> rowsSeen;
    for (const SpanLine& line : lines) {
        if (std::find(rowsSeen.begin(), rowsSeen.end(), line.y) == rowsSeen.end()) {
            if (static_cast<int>(rowsSeen.size()) == rows)
                break;
            rowsSeen.push_back(line.y);
        }
        taken.push_back(line);
    }
    for (std::size_t i = taken.size(); i < lines.size() && pixels > 0; ++i, --pixels)
        taken.push_back(lines[i]);
    return taken;
}

// The shaded picture with only these lines' pixels painted.
QImage OnlyThesePixels(const QImage& shaded, const std::vector<SpanLine>& lines)
{
    QImage picture(shaded.size(), shaded.format());
    picture.fill(kWhite);
    for (const SpanLine& line : lines)
        if (picture.rect().contains(line.x + 1, line.y + 1))
            picture.setPixel(line.x + 1, line.y + 1, shaded.pixel(line.x + 1, line.y + 1));
    return picture;
}

class SteppedShading : public testing::Test {
protected:
    SteppedShading() { m_window.Resize(kWidth, kHeight); }

    // The scene shown and shaded at once: the picture and the span file
    // that the steps must come to.
    void ShadeAtOnce(const InputRecord& values)
    {
        StoreInput(values);
        ASSERT_TRUE(m_window.Send(ID_PRIKAZI_TRIKOTNIK));
        ASSERT_TRUE(m_window.Send(ID_SENCENJE));
        m_shaded = m_window.Picture().copy();
        m_spanFile = ReadFileText("koncni.out");
        m_lines = ReadSpanFile("koncni.out");
        ASSERT_GT(m_lines.size(), 100u);
        std::filesystem::remove("koncni.out");
    }

    QStringList PanelLines() const
    {
        const StepPanel* panel = m_window.View().Panel();
        return panel != nullptr ? panel->Lines() : QStringList();
    }

    ViewWindow m_window;
    QImage m_shaded;
    std::string m_spanFile;
    std::vector<SpanLine> m_lines;
};

TEST_F(SteppedShading, RowsAndPixelsPaintTheSpanFilesLinesInOrderAndBackTakesTheLastRowAway)
{
    for (const SteppedScene& scene : kScenes) {
        SCOPED_TRACE(scene.name);
        ShadeAtOnce(scene.values);

        ASSERT_TRUE(m_window.Send(ID_SENCENJE_PO_KORAKIH));
        // The span file as "Sencenje" writes it, and a cleared window.
        EXPECT_EQ(ReadFileText("koncni.out"), m_spanFile);
        EXPECT_EQ(CountNonWhitePixels(m_window.Picture()), 0);
        EXPECT_TRUE(m_window.View().Panel()->IsVisible());

        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(m_window.Send(ID_NASLEDNJA_VRSTICA));
        const QImage threeRows = OnlyThesePixels(m_shaded, FirstRowsAndPixels(m_lines, 3, 0));
        EXPECT_EQ(m_window.Picture(), threeRows);

        m_window.Send(ID_NASLEDNJA_TOCKA);
        m_window.Send(ID_NASLEDNJA_TOCKA);
        const std::vector<SpanLine> painted = FirstRowsAndPixels(m_lines, 3, 2);
        EXPECT_EQ(m_window.Picture(), OnlyThesePixels(m_shaded, painted));

        // The panel names the last pixel painted as its line in the file.
        const SpanLine& last = painted.back();
        const QString pixelLine = PanelLines().value(3);
        EXPECT_TRUE(pixelLine.contains(QString::fromStdString("koncni.out line " + IntText(last.entry) + ":")))
            << pixelLine.toStdString();
        EXPECT_TRUE(pixelLine.contains(QString::fromStdString(
            "x " + IntText(last.x) + ", y " + IntText(last.y) + ", intensity " + FixedText(last.intensity) + ", pen " +
            IntText(static_cast<int>(255.0 * last.intensity)))))
            << pixelLine.toStdString();

        // Back once takes the two pixels of the row begun, back again the
        // third row.
        m_window.Send(ID_VRSTICA_NAZAJ);
        EXPECT_EQ(m_window.Picture(), threeRows);
        m_window.Send(ID_VRSTICA_NAZAJ);
        EXPECT_EQ(m_window.Picture(), OnlyThesePixels(m_shaded, FirstRowsAndPixels(m_lines, 2, 0)));

        // The rest is the picture of "Sencenje", and the stepping is over.
        ASSERT_TRUE(m_window.Send(ID_DO_KONCA));
        EXPECT_EQ(m_window.Picture(), m_shaded);
        EXPECT_EQ(ReadFileText("koncni.out"), m_spanFile);
        EXPECT_EQ(m_window.View().Steps(), nullptr);
        EXPECT_FALSE(m_window.View().Panel()->IsVisible());
        EXPECT_TRUE(m_window.View().Pen(255).IsEmpty());
    }
}

TEST_F(SteppedShading, ThePanelNamesTheRowItsEndsAndHowThePixelWasInterpolated)
{
    ShadeAtOnce(kBuiltInInput);
    m_window.Send(ID_SENCENJE_PO_KORAKIH);
    EXPECT_EQ(PanelLines().value(0), "Row: none painted yet");
    m_window.Send(ID_NASLEDNJA_TOCKA);
    // Entry 1 is the first end of the first pair, test.out's second line.
    const QStringList first = PanelLines();
    EXPECT_EQ(first.value(0), "Row 1 of 149: y 101, koncni.out lines 1 to 3");
    EXPECT_EQ(first.value(1), "First end: x 299, y 101, intensity 0.302057 (test.out line 2, edge 1)");
    EXPECT_TRUE(first.value(4).startsWith("Along edge 1: I = (1 / (100 - 250)) × ((101 - 250) × ")) << first.value(4).toStdString();
    EXPECT_TRUE(first.value(4).endsWith(") = 0.302057")) << first.value(4).toStdString();
    m_window.Send(ID_NASLEDNJA_TOCKA);
    m_window.Send(ID_NASLEDNJA_TOCKA);
    const QStringList third = PanelLines();
    EXPECT_EQ(third.value(2), "Second end: x 301, y 101, intensity 0.297337 (test.out line 3, edge 3)");
    EXPECT_EQ(third.value(3), "Pixel: koncni.out line 3: x 300, y 101, intensity 0.299697, pen 76, at client pixel (301, 102)");
    EXPECT_EQ(third.value(4), "Across the row: I = (1 / (301 - 299)) × ((301 - 300) × 0.302057 + (300 - 299) × 0.297337) = 0.299697");
    EXPECT_EQ(third.value(5), "Painted: 3 of 22,499 pixels");
}

TEST_F(SteppedShading, StoppingLeavesThePictureAndAnEraseOrADrawingCommandEndsTheStepping)
{
    ShadeAtOnce(kBuiltInInput);
    struct Ending {
        const char* name;
        std::function<void(ProgramWindow&)> act;
        bool pictureKept;
    };
    const Ending endings[] = {
        {"stop", [](ProgramWindow& w) { w.Send(ID_USTAVI_KORAKE); }, true},
        {"resize", [](ProgramWindow& w) { w.Resize(kWidth + 10, kHeight); }, false},
        {"new document", [](ProgramWindow& w) { w.View().OnInitialUpdate(); }, false},
        {"Prikazi trikotnik", [](ProgramWindow& w) { w.Send(ID_PRIKAZI_TRIKOTNIK); }, false},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        m_window.Resize(kWidth, kHeight);
        m_window.Send(ID_SENCENJE_PO_KORAKIH);
        m_window.Send(ID_NASLEDNJA_VRSTICA);
        const QImage oneRow = m_window.Picture().copy();
        ending.act(m_window);
        EXPECT_EQ(m_window.View().Steps(), nullptr);
        EXPECT_FALSE(m_window.View().Panel()->IsVisible());
        EXPECT_TRUE(m_window.View().Pen(0).IsEmpty());
        if (ending.pictureKept) {
            EXPECT_EQ(m_window.Picture(), oneRow);
        }
        // Without stepping the step keys do nothing.
        const QImage before = m_window.Picture().copy();
        m_window.Send(ID_NASLEDNJA_VRSTICA);
        m_window.Send(ID_DO_KONCA);
        EXPECT_EQ(m_window.Picture(), before);
    }
}

TEST_F(SteppedShading, TheZoomAndTheInspectorWorkWhileSteppingAndEndNothing)
{
    ShadeAtOnce(kBuiltInInput);
    m_window.Send(ID_SENCENJE_PO_KORAKIH);
    m_window.Send(ID_NASLEDNJA_VRSTICA);
    MagnifiedClient* magnifier = m_window.View().Magnifier();
    ASSERT_NE(magnifier, nullptr);
    magnifier->ZoomAbout(8, {300, 102});
    m_window.Send(ID_NASLEDNJA_VRSTICA);
    magnifier->ZoomAbout(1, {300, 102});
    ASSERT_NE(m_window.View().Steps(), nullptr);
    EXPECT_EQ(m_window.Picture(), OnlyThesePixels(m_shaded, FirstRowsAndPixels(m_lines, 2, 0)));
    // The inspector names the span line of a pixel, painted or not yet.
    const std::vector<std::string> facts = m_window.View().Inspector().Facts(300, 102);
    EXPECT_NE(std::find_if(facts.begin(), facts.end(),
                  [](const std::string& fact) { return fact.rfind("koncni.out line 1: x 299, y 101", 0) == 0; }),
        facts.end());
}

TEST_F(SteppedShading, SencenjeWhileSteppingPaintsItsWholePicture)
{
    ShadeAtOnce(kBuiltInInput);
    m_window.Send(ID_SENCENJE_PO_KORAKIH);
    m_window.Send(ID_NASLEDNJA_VRSTICA);
    m_window.Send(ID_SENCENJE);
    EXPECT_EQ(m_window.Picture(), m_shaded);
    EXPECT_EQ(m_window.View().Steps(), nullptr);
}

TEST_F(SteppedShading, StepsBeforeAnyOutlineFindNothingToPaint)
{
    // As "Sencenje" first: no span, an empty file, nothing painted.
    ASSERT_TRUE(m_window.Send(ID_SENCENJE_PO_KORAKIH));
    EXPECT_EQ(ReadFileText("koncni.out"), "");
    m_window.Send(ID_NASLEDNJA_VRSTICA);
    m_window.Send(ID_DO_KONCA);
    EXPECT_EQ(CountNonWhitePixels(m_window.Picture()), 0);
}

}  // namespace
