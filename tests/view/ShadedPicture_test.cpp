// "Sencenje" checked against what its span file says, not against another
// picture of the same code: every line of "koncni.out" is pixel (x + 1,
// y + 1) in the pen of that line's intensity, and nothing else of the client
// area is painted. Also its "Pen = N" trace, and what it shades when new
// values came without a new "Prikazi trikotnik".
#include "tests/support/CapturedDump.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/StageFileText.h"
#include "tests/support/ViewWindow.h"

#include "res/resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;

// The client area the scenes are made for: the clipped one reaches past its
// right and bottom edges.
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// The span file prints intensities with six decimals, so the pen of a line
// near a pen boundary may be either neighbour.
constexpr double kPrintedHalfStep = 5e-7;

struct ShadedScene {
    const char* name;
    InputRecord values;
};

const ShadedScene kScenes[] = {
    {"built-in", kBuiltInInput},
    // Reaches past every edge of the client area, in an orange.
    {"negative and clipped", {-60, 200, 700, -40, 560, 130, 0, 0, 0, 130, 270, 75, 100, 50, 25}},
    // Clockwise on the screen: turned away from the light, so every pen
    // number is negative and every pixel takes pen 0, black.
    {"back-facing", {300, 450, 150, 100, 250, 250, 0, 0, 0, 130, 270, 75, 100, 100, 100}},
};

// 255 times the intensity, truncated toward zero, as the trace prints it.
// Both ends of the printed value's rounding interval: they differ only
// when a pen boundary lies inside it.
std::pair<int, int> PenNumbersOf(double printed)
{
    return {static_cast<int>(std::trunc(255.0 * (printed - kPrintedHalfStep))),
        static_cast<int>(std::trunc(255.0 * (printed + kPrintedHalfStep)))};
}

// Pen p paints p percent-scaled in each colour channel; numbers outside
// 0..255, and NaN, take the end pens.
QRgb PenColour(int penNumber, const InputRecord& values)
{
    const int pen = std::clamp(penNumber, 0, 255);
    const auto channel = [pen](double percentage) { return static_cast<int>(pen * percentage / 100); };
    return qRgb(channel(values.red), channel(values.green), channel(values.blue));
}

// What each pixel may be after the shading, by the span file: the colours of
// the pens its last line allows. Lines whose pixel lies off the client area
// paint nothing.
std::map<std::pair<int, int>, std::pair<QRgb, QRgb>> PaintedBySpanFile(const InputRecord& values)
{
    std::map<std::pair<int, int>, std::pair<QRgb, QRgb>> painted;
    for (const SpanLine& line : ReadSpanFile("koncni.out")) {
        const auto [low, high] = std::isnan(line.intensity) ? std::pair{0, 0} : PenNumbersOf(line.intensity);
        painted[{line.x + 1, line.y + 1}] = {PenColour(low, values), PenColour(high, values)};
    }
    return painted;
}

// Checks the picture pixel by pixel against the span file; returns how many
// span pixels it found on the client area.
int ExpectPictureAsTheSpanFileSays(const QImage& picture, const InputRecord& values)
{
    const auto painted = PaintedBySpanFile(values);
    int onClientArea = 0;
    int wrong = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const auto expected = painted.find({x, y});
            const bool right = expected == painted.end()
                ? pixel == kWhite
                : pixel == expected->second.first || pixel == expected->second.second;
            if (expected != painted.end())
                ++onClientArea;
            if (!right && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << ", " << y << " is " << std::hex << pixel;
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels that differ from the span file";
    return onClientArea;
}

class ShadedPicture : public testing::Test {
protected:
    ShadedPicture() { m_window.Resize(kWidth, kHeight); }

    // "Vnos podatkov" with these values confirmed, then both commands.
    void ShowAndShade(const InputRecord& values)
    {
        StoreInput(values);
        ASSERT_TRUE(m_window.Send(ID_PRIKAZI_TRIKOTNIK));
        ASSERT_TRUE(m_window.Send(ID_SENCENJE));
    }

    ViewWindow m_window;
};

TEST_F(ShadedPicture, EachSpanLineIsItsPixelInItsPenAndTheRestIsWhite)
{
    for (const ShadedScene& scene : kScenes) {
        SCOPED_TRACE(scene.name);
        ShowAndShade(scene.values);
        const int spans = ExpectPictureAsTheSpanFileSays(m_window.Picture(), scene.values);
        EXPECT_GT(spans, 1000);
        EXPECT_EQ(m_window.Picture().size(), QSize(kWidth, kHeight));
    }
}

TEST_F(ShadedPicture, TheClippedSceneHasSpanLinesOffEveryEdge)
{
    // The scene above is only a clipping case when its span file really
    // reaches past the client area on all four sides.
    ShowAndShade(kScenes[1].values);
    const std::vector<SpanLine> lines = ReadSpanFile("koncni.out");
    const auto off = [&lines](auto test) { return std::any_of(lines.begin(), lines.end(), test); };
    EXPECT_TRUE(off([](const SpanLine& l) { return l.x + 1 < 0; }));
    EXPECT_TRUE(off([](const SpanLine& l) { return l.y + 1 < 0; }));
    EXPECT_TRUE(off([](const SpanLine& l) { return l.x + 1 >= kWidth; }));
    EXPECT_TRUE(off([](const SpanLine& l) { return l.y + 1 >= kHeight; }));
}

TEST_F(ShadedPicture, TracesThePenNumberOfEverySpanLineInFileOrder)
{
    for (const ShadedScene& scene : kScenes) {
        SCOPED_TRACE(scene.name);
        StoreInput(scene.values);
        m_window.Send(ID_PRIKAZI_TRIKOTNIK);
        std::string trace;
        {
            CapturedDump dump;
            m_window.Send(ID_SENCENJE);
            trace = dump.Text();
        }
        const std::vector<SpanLine> lines = ReadSpanFile("koncni.out");
        std::istringstream traced(trace);
        std::string word;
        char equals = 0;
        int number = 0;
        std::size_t count = 0;
        while (traced >> word >> equals >> number) {
            ASSERT_LT(count, lines.size()) << "more trace lines than span lines";
            ASSERT_EQ(word + equals, "Pen=") << "line " << count + 1;
            // The number as computed: neither clamped nor rounded.
            const auto [low, high] = PenNumbersOf(lines[count].intensity);
            EXPECT_TRUE(number == low || number == high)
                << "line " << count + 1 << ": Pen = " << number << " for intensity " << lines[count].intensity;
            ++count;
        }
        EXPECT_EQ(count, lines.size());
        EXPECT_EQ(trace.substr(0, 6), "Pen = ");
        EXPECT_EQ(std::count(trace.begin(), trace.end(), '\n'), static_cast<std::ptrdiff_t>(lines.size()));
    }
}

TEST_F(ShadedPicture, NewValuesWithoutANewOutlineShadeTheOldOutlineWithTheNewVertexRows)
{
    ShowAndShade(kBuiltInInput);
    const std::vector<SpanLine> before = ReadSpanFile("koncni.out");
    const std::string outline = ReadFileText("Tintrax.out");
    const std::string order = ReadFileText("test.out");
    const std::array<double, 4> intensities = g_intensity;

    // Vertex 1 higher up and the light elsewhere, confirmed but not shown.
    InputRecord values = kBuiltInInput;
    values.y1 = 50;
    values.lx = 400;
    values.lz = 10;
    StoreInput(values);
    ASSERT_TRUE(m_window.Send(ID_SENCENJE));

    // Neither traced nor lit again.
    EXPECT_EQ(ReadFileText("Tintrax.out"), outline);
    EXPECT_EQ(ReadFileText("test.out"), order);
    EXPECT_EQ(g_intensity, intensities);

    // The old outline's pixels ...
    const std::vector<SpanLine> after = ReadSpanFile("koncni.out");
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        ASSERT_EQ(after[i].x, before[i].x) << "entry " << i + 1;
        ASSERT_EQ(after[i].y, before[i].y) << "entry " << i + 1;
    }
    // ... and the ends of the first row, (299, 101) on edge 1 (vertex 1 to
    // 2) and (301, 101) on edge 3 (vertex 3 to 1), interpolated between the
    // old intensities at the new vertex rows: 50, 250 and 250.
    const double i1 = intensities[1];
    const double i2 = intensities[2];
    const double i3 = intensities[3];
    EXPECT_NEAR(after[0].intensity, ((101 - 250) * i1 + (50 - 101) * i2) / (50 - 250), kPrintedHalfStep);
    EXPECT_NEAR(after[1].intensity, ((101 - 50) * i3 + (250 - 101) * i1) / (250 - 50), kPrintedHalfStep);
    EXPECT_GT(std::abs(after[0].intensity - before[0].intensity), 0.1);

    // The picture is the span file's.
    ExpectPictureAsTheSpanFileSays(m_window.Picture(), values);
}

}  // namespace
