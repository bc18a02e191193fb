// The view's 256 pens and PlotPoint: one pixel at (x + 1, y + 1) in the
// pen for the intensity, black while the pens are empty, and a trace line
// per point when the dump context is on.
#include "core/stages/PenRamp.h"
#include "core/stages/PlotPoint.h"
#include "framework/DumpContext.h"
#include "framework/Surface.h"
#include "tests/support/BuiltInInput.h"
#include "tests/support/CapturedDump.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/ViewWindow.h"

#include "res/resource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr QRgb kBlack = 0xFF000000u;

QRgb Grey(int level)
{
    return qRgb(level, level, level);
}

TEST(TintraxView, ConstructionMakesEmptyPensAndAZeroRecord)
{
    {
        ViewWindow window;
        ASSERT_NE(g_input, nullptr);
        const double* values = &g_input->x1;
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(values[i], 0.0) << i;
        for (int pen = 0; pen < kPenCount; ++pen)
            ASSERT_TRUE(window.View().Pen(pen).IsEmpty()) << pen;
    }
    EXPECT_EQ(g_input, nullptr);
}

struct RampCase {
    double red, green, blue;
    int pen;
    COLORREF colour;
};

TEST(MakePens, RampFromBlackToTheRecordsColour)
{
    const RampCase cases[] = {
        {100, 100, 100, 0, RGB(0, 0, 0)},
        {100, 100, 100, 137, RGB(137, 137, 137)},
        {100, 50, 0, 255, RGB(255, 127, 0)},
        {100, 50, 0, 3, RGB(3, 1, 0)},        // truncated, not rounded
        {150, 0, 0, 255, RGB(126, 0, 0)},     // 382 keeps its low 8 bits
    };
    ViewWindow window;
    for (const RampCase& each : cases) {
        g_input->red = each.red;
        g_input->green = each.green;
        g_input->blue = each.blue;
        window.View().MakePens(true);
        EXPECT_EQ(window.View().Pen(each.pen).GetColor(), each.colour) << each.pen;
    }
    window.View().MakePens(false);
    for (int pen = 0; pen < kPenCount; ++pen)
        ASSERT_TRUE(window.View().Pen(pen).IsEmpty()) << pen;
}

struct PlotCase {
    double intensity;
    QRgb colour;
};

TEST(PlotPoint, PaintsOnePixelDownAndRightInThePenForTheIntensity)
{
    const PlotCase cases[] = {
        {0.0, Grey(0)},
        {0.297804, Grey(75)},
        {0.935674, Grey(238)},
        {1.0, Grey(255)},
        {std::numeric_limits<double>::quiet_NaN(), Grey(0)},
        {-0.5, Grey(0)},  // below the ramp: clamped to pen 0
        {3.0, Grey(255)},  // above it: clamped to pen 255
    };
    ViewWindow window;
    StoreBuiltInInput();
    window.View().MakePens(true);
    // A grey background, so that even a white pen shows it painted.
    window.View().ClientSurface()->Image().fill(0xFF123456u);
    for (const PlotCase& each : cases) {
        window.View().PlotPoint(10, 20, each.intensity);
        EXPECT_EQ(window.Picture().pixel(11, 21), each.colour) << each.intensity;
    }
    EXPECT_EQ(window.Picture().pixel(10, 20), 0xFF123456u);
    window.View().MakePens(false);
}

TEST(PlotPoint, BlackWhileThePensAreEmptyThenTheColourAtPen255)
{
    ViewWindow window;
    StoreBuiltInInput();
    g_input->green = 50.0;
    g_input->blue = 0.0;
    ::PlotPoint(10, 20, 1.0);
    EXPECT_EQ(window.Picture().pixel(11, 21), kBlack);
    EXPECT_EQ(CountNonWhitePixels(window.Picture()), 1);

    window.View().MakePens(true);
    ::PlotPoint(10, 20, 1.0);
    EXPECT_EQ(window.Picture().pixel(11, 21), qRgb(255, 127, 0));
    window.View().MakePens(false);
}

TEST(PlotPoint, WritesATraceLinePerPointOnlyWhenTheDumpIsOn)
{
    ViewWindow window;
    StoreBuiltInInput();
    window.View().PlotPoint(1, 1, 0.5);  // the dump context is off by default
    {
        CapturedDump dump;
        window.View().MakePens(true);
        window.View().PlotPoint(1, 1, 0.935674);
        window.View().PlotPoint(1, 1, -0.5);  // the number as computed, before clamping
        window.View().MakePens(false);
        EXPECT_EQ(dump.Text(), "Pen = 238\nPen = -127\n");
    }
}

TEST(PlotPoint, OutlineCommandTracesEveryOutlinePointWithPenZero)
{
    ViewWindow window;
    StoreBuiltInInput();
    CapturedDump dump;
    window.Send(ID_PRIKAZI_TRIKOTNIK);
    std::string expected;
    for (int i = 0; i < 303; ++i)
        expected += "Pen = 0\n";
    EXPECT_EQ(dump.Text(), expected);
}

}  // namespace
