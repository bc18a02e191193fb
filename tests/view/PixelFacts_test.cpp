// The pixel inspector on small tables of its own, and on the built-in
// triangle against the stage files the commands wrote.
#include "core/stages/SceneReset.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/ViewWindow.h"
#include "view/PixelFacts.h"

#include "res/resource.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Facts = std::vector<std::string>;

// A grey ramp as the default colour gives it: pen i is (i, i, i).
PixelFacts::PenColours GreyPens()
{
    PixelFacts::PenColours pens{};
    for (std::uint32_t i = 0; i < pens.size(); ++i)
        pens[i] = i | i << 8 | i << 16;
    return pens;
}

ScanPoint Point(std::int32_t x, std::int32_t y, std::int16_t edge = 0, double intensity = 0.0)
{
    ScanPoint point;
    point.x = x;
    point.y = y;
    point.edge = edge;
    point.intensity = intensity;
    return point;
}

// A tiny triangle's tables: an apex (5, 3) and one pair on row 4, whose
// left end (4, 4) is both outline line 2 and span entry 1.
class SmallScene : public testing::Test {
protected:
    SmallScene()
    {
        ResetScene();
        const std::vector<ScanPoint> traced{Point(5, 3, 1), Point(4, 4, 1), Point(6, 4, 3)};
        m_inspector.NoteOutline(traced, 3);
        SetSpans({Point(4, 4, 0, 0.5), Point(6, 4, 0, 0.25), Point(5, 4, 0, 0.375)});
    }
    ~SmallScene() override { ResetScene(); }

    void SetSpans(const std::vector<ScanPoint>& spans)
    {
        g_spans.assign(1, ScanPoint{});
        g_spans.insert(g_spans.end(), spans.begin(), spans.end());
        g_spanCount = static_cast<std::int32_t>(spans.size());
        m_inspector.NoteSpans(GreyPens());
    }

    PixelFacts m_inspector;
};

TEST_F(SmallScene, NamesTheSpanEntryAndTheOutlineLineAtOnePixel)
{
    // Table point (4, 4) is painted one pixel down and right.
    EXPECT_EQ(m_inspector.Facts(5, 5), (Facts{
        "Pixel (5, 5)",
        "koncni.out line 1: x 4, y 4, intensity 0.500000, pen 127, colour RGB(127, 127, 127)",
        "Tintrax.out line 2: 4, 4 (edge 1)",
    }));
}

TEST_F(SmallScene, NamesOnlyThePixelWhereNothingWasPlotted)
{
    EXPECT_EQ(m_inspector.Facts(4, 4), Facts{"Pixel (4, 4)"});
    EXPECT_EQ(m_inspector.Facts(8, 5), Facts{"Pixel (8, 5)"});
    EXPECT_EQ(m_inspector.Facts(-1, 0), Facts{"Pixel (-1, 0)"});
}

TEST_F(SmallScene, FindsEveryEntryOfARunAndOfAPixelPaintedTwice)
{
    // Entry 4 paints (5, 4) again after the run 1..3 on that row ended.
    SetSpans({Point(4, 4, 0, 0.5), Point(6, 4, 0, 0.25), Point(5, 4, 0, 0.375), Point(5, 4, 0, 0.125), Point(6, 4, 0, 0.0)});
    EXPECT_EQ(m_inspector.Facts(6, 5), (Facts{
        "Pixel (6, 5)",
        "koncni.out line 3: x 5, y 4, intensity 0.375000, pen 95, colour RGB(95, 95, 95)",
        "koncni.out line 4: x 5, y 4, intensity 0.125000, pen 31, colour RGB(31, 31, 31)",
    }));
    EXPECT_EQ(m_inspector.Facts(7, 5).size(), 4u);  // entries 2 and 5, outline line 3
}

TEST_F(SmallScene, ReadsTheSpanTableAgainAfterTheNextShading)
{
    ASSERT_EQ(m_inspector.Facts(6, 5).size(), 2u);
    SetSpans({Point(9, 9, 0, 1.0)});
    EXPECT_EQ(m_inspector.Facts(6, 5), Facts{"Pixel (6, 5)"});
    EXPECT_EQ(m_inspector.Facts(10, 10), (Facts{
        "Pixel (10, 10)",
        "koncni.out line 1: x 9, y 9, intensity 1.000000, pen 255, colour RGB(255, 255, 255)",
    }));
}

TEST_F(SmallScene, GivesThePenNumberAsTracedAndTheColourOfThePenThatPainted)
{
    // Out of range and NaN intensities paint with the clamped pen.
    SetSpans({Point(0, 0, 0, 1.5), Point(1, 0, 0, -0.5), Point(2, 0, 0, std::nan(""))});
    EXPECT_EQ(m_inspector.Facts(1, 1).at(1), "koncni.out line 1: x 0, y 0, intensity 1.500000, pen 382, colour RGB(255, 255, 255)");
    EXPECT_EQ(m_inspector.Facts(2, 1).at(1), "koncni.out line 2: x 1, y 0, intensity -0.500000, pen -127, colour RGB(0, 0, 0)");
    EXPECT_EQ(m_inspector.Facts(3, 1).at(1), "koncni.out line 3: x 2, y 0, intensity nan, pen 0, colour RGB(0, 0, 0)");
}

TEST_F(SmallScene, LeavesOutEntriesBeyondTheCountAndAShrunkenTable)
{
    m_inspector.Facts(0, 0);  // builds the index over three entries
    g_spanCount = 1;
    EXPECT_EQ(m_inspector.Facts(6, 5), Facts{"Pixel (6, 5)"});
    g_spans.resize(1);
    EXPECT_EQ(m_inspector.Facts(5, 5).size(), 2u);  // the outline line only
}

TEST(PixelFacts, NamesTheVerticesAtTheirPlotAndTheLightAtItsMarker)
{
    PixelFacts inspector;
    inspector.NoteLighting({Vec3{}, Vec3{300, 100, 0}, Vec3{150.7, 250, 0}, Vec3{450, 250, 0}}, {0.0, 0.297804, 0.935674, 0.22777},
        Vec3{130, 270, 75});
    EXPECT_EQ(inspector.Facts(301, 101).at(1), "int1.out line 2: Intenziteta ogljisca 1 I(300.000000,100.000000) = 0.297804");
    EXPECT_EQ(inspector.Facts(151, 251).at(1), "int1.out line 4: Intenziteta ogljisca 2 I(150.700000,250.000000) = 0.935674");
    EXPECT_EQ(inspector.Facts(451, 251).at(1), "int1.out line 6: Intenziteta ogljisca 3 I(450.000000,250.000000) = 0.227770");
    EXPECT_EQ(inspector.Facts(130, 270).at(1), "Luc: the light at 130.000000, 270.000000, 75.000000");
    EXPECT_EQ(inspector.Facts(131, 271).size(), 1u);
}

// The lines of a stage file, numbered from 1 at index 1.
std::vector<std::string> FileLines(const char* name)
{
    std::vector<std::string> lines{""};
    std::istringstream text(ReadFileText(name));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

// The whitespace-separated words of a line.
std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream text(line);
    for (std::string word; text >> word;)
        words.push_back(word);
    return words;
}

TEST(PixelFactsOnTheView, AgreesWithTheStageFilesOfTheBuiltInTriangle)
{
    ViewWindow window;
    StoreBuiltInInput();
    ASSERT_TRUE(window.Send(ID_PRIKAZI_TRIKOTNIK));
    ASSERT_TRUE(window.Send(ID_SENCENJE));
    PixelFacts& inspector = window.View().Inspector();

    // Span entry 1, the left end of row 101, at client pixel (300, 102).
    const Facts leftEnd = inspector.Facts(300, 102);
    ASSERT_EQ(leftEnd.size(), 3u);
    const std::vector<std::string> spanLine = Words(FileLines("koncni.out").at(1));
    ASSERT_EQ(spanLine, (std::vector<std::string>{"1", "299", "101", "0.302057"}));
    EXPECT_EQ(leftEnd[1], "koncni.out line 1: x 299, y 101, intensity 0.302057, pen 77, colour RGB(77, 77, 77)");
    EXPECT_EQ(FileLines("Tintrax.out").at(2), "299, 101 ");
    EXPECT_EQ(leftEnd[2], "Tintrax.out line 2: 299, 101 (edge 1)");

    // The apex: two outline lines and vertex 1, as int1.out writes it.
    const Facts apex = inspector.Facts(301, 101);
    ASSERT_EQ(apex.size(), 4u);
    EXPECT_EQ(apex[1], "Tintrax.out line 1: 300, 100 (edge 1)");
    EXPECT_EQ(apex[2], "Tintrax.out line 153: 300, 100 (edge 3)");
    const std::string record = FileLines("int1.out").at(2);  // with a blank on either side
    EXPECT_EQ(apex[3], "int1.out line 2: " + record.substr(1, record.size() - 2));

    // The last entry of the last row.
    const std::vector<std::string> lastLine = Words(FileLines("koncni.out").at(22499));
    const Facts last = inspector.Facts(std::stoi(lastLine[1]) + 1, std::stoi(lastLine[2]) + 1);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[1].substr(0, last[1].find(", pen")),
        "koncni.out line 22499: x " + lastLine[1] + ", y " + lastLine[2] + ", intensity " + lastLine[3]);
}

}  // namespace
