// "Prikazi trikotnik", "Sencenje" and "Izhod" sent through the routing, with
// the default scene, read back from the client surface and the stage files.
#include "core/stages/PenRamp.h"
#include "framework/Surface.h"
#include "tests/support/BuiltInInput.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/StageFileText.h"
#include "tests/support/ViewWindow.h"

#include "res/resource.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr QRgb kBlack = 0xFF000000u;

// Counts newline characters, so an empty text gives 0 and a last line without its newline is left
// out.
int LineCount(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// QRect's bottom and right are inclusive, hence the <= in both loops: QRect(10, 10, 60, 12) scans
// rows 10 to 21 and columns 10 to 69. Only exact opaque black matches; a smoothed, grey text pixel
// does not.
bool HasBlackPixelIn(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == kBlack)
                return true;
    return false;
}

TEST(PrikaziTrikotnik, PaintsTheOutlineOnePixelDownAndRightAndWritesThreeFiles)
{
    ViewWindow window;
    StoreBuiltInInput();
    ASSERT_TRUE(window.Send(ID_PRIKAZI_TRIKOTNIK));

    const QImage& picture = window.Picture();
    const auto points = ReadOutlineFile("Tintrax.out");
    // The file holds 303 points although g_outlineCount and the lines of test.out are 300, so
    // neither number can stand in for the other.
    ASSERT_EQ(points.size(), 303u);
    for (const auto& [x, y] : points)
        ASSERT_EQ(picture.pixel(x + 1, y + 1), kBlack) << x << ", " << y;
    // The horizontal edge's point, x 0 after conversion, on the left border.
    EXPECT_EQ(picture.pixel(1, 251), kBlack);
    EXPECT_EQ(picture.pixel(301, 101), kBlack);  // vertex 1
    // Vertex 1 is table point (300, 100), the top of the triangle. Its own coordinates must stay
    // background, which fails if the shift by one pixel is lost.
    EXPECT_EQ(picture.pixel(300, 100), Surface::kBackground);

    EXPECT_TRUE(HasBlackPixelIn(picture, QRect(10, 10, 60, 12)));   // "KORA Plivnet"
    EXPECT_TRUE(HasBlackPixelIn(picture, QRect(10, 25, 60, 12)));   // "Vaje DOZ 98/99"
    EXPECT_TRUE(HasBlackPixelIn(picture, QRect(130, 270, 20, 12)));  // "Luc"

    EXPECT_EQ(LineCount(ReadFileText("int1.out")), 6);
    EXPECT_EQ(LineCount(ReadFileText("test.out")), 300);
    EXPECT_EQ(g_outlineCount, 300);
}

TEST(Sencenje, PaintsExactlyTheSpanPixelsInGreysFrom58To237)
{
    ViewWindow window;
    StoreBuiltInInput();
    // Shading works from the outline, so this command has to come first; without it no span is
    // painted.
    window.Send(ID_PRIKAZI_TRIKOTNIK);
    ASSERT_TRUE(window.Send(ID_SENCENJE));

    const QImage& picture = window.Picture();
    // The extremes start at the opposite ends of the range, so the first painted pixel replaces
    // both.
    int painted = 0;
    int darkest = 255;
    int lightest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (pixel == Surface::kBackground)
                continue;
            ++painted;
            ASSERT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel)) << x << ", " << y;
            darkest = std::min(darkest, qRed(pixel));
            lightest = std::max(lightest, qRed(pixel));
        }
    }
    // The total is exact only because shading clears the outline and the captions first; a
    // leftover pixel would add to it. It equals the line count of koncni.out, so no two span
    // entries share a pixel.
    EXPECT_EQ(painted, 22'499);
    // The pen is the intensity times 255, truncated. Pen 58 therefore stands for intensities from
    // about 0.2275 to 0.2314, and 237 for about 0.9294 to 0.9333.
    EXPECT_EQ(darkest, 58);
    EXPECT_EQ(lightest, 237);
    EXPECT_EQ(picture.pixel(1, 251), Surface::kBackground);  // the outline is gone
    EXPECT_EQ(LineCount(ReadFileText("koncni.out")), 22'499);
    // The pens must be empty again after the command, because points are plotted black only while
    // they are.
    for (int pen = 0; pen < kPenCount; ++pen)
        ASSERT_TRUE(window.View().Pen(pen).IsEmpty()) << pen;
}

TEST(Sencenje, BeforeAnyOutlinePaintsNothingAndWritesAnEmptySpanFile)
{
    ViewWindow window;
    StoreBuiltInInput();
    ASSERT_TRUE(window.Send(ID_SENCENJE));
    EXPECT_EQ(CountNonWhitePixels(window.Picture()), 0);
    // Existence is checked separately, so the empty text below cannot come from a missing file.
    ASSERT_TRUE(std::filesystem::exists("koncni.out"));
    EXPECT_EQ(ReadFileText("koncni.out"), "");
}

TEST(Sencenje, PaintsWithTheRampOfTheRecordsColour)
{
    // Lit nearly head-on, so the ramp's bright end is used.
    ViewWindow window;
    StoreBuiltInInput();
    // At a height of 1e9 the sideways distances across the triangle hardly count, so the light
    // reaches every point from almost the same direction.
    g_light = {300, 200, 1e9};
    // g_input exists only while a view does, so these writes must follow the construction of the
    // window.
    g_input->green = 50.0;
    g_input->blue = 0.0;
    window.Send(ID_PRIKAZI_TRIKOTNIK);
    window.Send(ID_SENCENJE);

    const QImage& picture = window.Picture();
    int painted = 0;
    int brightest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (pixel == Surface::kBackground)
                continue;
            ++painted;
            // Pen p is (p, p * 50 / 100 truncated, 0).
            ASSERT_EQ(pixel, qRgb(qRed(pixel), qRed(pixel) * 50 / 100, 0)) << x << ", " << y;
            // Red equals the pen number on this ramp, so the largest red is the highest pen used.
            // For example, pen 251 is (251, 125, 0).
            brightest = std::max(brightest, qRed(pixel));
        }
    }
    EXPECT_EQ(painted, 22'499);
    EXPECT_GE(brightest, 250);
}

TEST(Izhod, ChangesNothing)
{
    ViewWindow window;
    StoreBuiltInInput();
    window.Send(ID_PRIKAZI_TRIKOTNIK);
    // A separate copy, since Picture() is the live surface and would otherwise be compared with
    // itself.
    const QImage before = window.Picture().copy();
    const std::string outline = ReadFileText("Tintrax.out");

    ASSERT_TRUE(window.Send(ID_IZHOD));
    // Lets anything the command queued run before the comparison.
    QApplication::processEvents();

    EXPECT_EQ(window.Picture(), before);
    EXPECT_EQ(ReadFileText("Tintrax.out"), outline);
    EXPECT_EQ(g_outlineCount, 300);
}

TEST(DrawingCommands, AResizeErasesWhatTheyPainted)
{
    ViewWindow window;
    StoreBuiltInInput();
    window.Send(ID_PRIKAZI_TRIKOTNIK);
    window.Send(ID_SENCENJE);
    // Guards the last check, which would pass on a picture that had never been painted.
    ASSERT_GT(CountNonWhitePixels(window.Picture()), 0);
    window.Frame().SetClientSize(640, 480);
    QApplication::processEvents();
    EXPECT_EQ(window.Picture().size(), QSize(640, 480));
    EXPECT_EQ(CountNonWhitePixels(window.Picture()), 0);
}

}  // namespace
