// Drawing contexts paint the surface's pixels themselves: lines with the end
// point left out, pens selected or kept, text black on opaque white.
#include "framework/DC.h"
#include "framework/Pen.h"
#include "framework/Surface.h"

#include <QGuiApplication>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace {

using Pixel = std::pair<int, int>;

constexpr QRgb kBlack = 0xFF000000u;

// The pixels of `image` that are not white.
std::set<Pixel> PaintedPixels(const QImage& image)
{
    // A set forgets the order of painting and any pixel painted twice, so two results compare by
    // the pixels covered alone.
    std::set<Pixel> painted;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != Surface::kBackground)
                painted.insert({x, y});
    return painted;
}

std::set<Pixel> PaintLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
{
    // Only x from 0 to 11 and y from 0 to 9 exist here. The expected sets in both LineTo tests
    // depend on this size.
    Surface surface(nullptr);
    surface.Resize(12, 10);
    CDC dc(&surface);
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
    return PaintedPixels(surface.Image());
}

struct LineCase {
    const char* what;
    std::int64_t x0, y0, x1, y1;
    std::set<Pixel> painted;
};

TEST(LineTo, PaintsFromTheStartUpToButNotIncludingTheEnd)
{
    // The longer axis advances one pixel per step and the other is rounded to the nearest. In the
    // steep case x is k * 2 / 4 at row k: 0, 0.5, 1 and 1.5 become 0, 1, 1 and 2, and row 4 is the
    // end, left out. The far corner at -3'000'000'000 does not fit in 32 bits, so the coordinates
    // have to stay 64 bits wide.
    const LineCase cases[] = {
        {"one step up and left: only the start", 4, 4, 3, 3, {{4, 4}}},
        {"no length: nothing", 5, 5, 5, 5, {}},
        {"horizontal", 1, 2, 5, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
        {"vertical, upwards", 3, 6, 3, 3, {{3, 6}, {3, 5}, {3, 4}}},
        {"steep: one pixel per row", 0, 0, 2, 4, {{0, 0}, {1, 1}, {1, 2}, {2, 3}}},
        {"shallow, right to left", 8, 1, 2, 3, {{8, 1}, {7, 1}, {6, 2}, {5, 2}, {4, 2}, {3, 3}}},
        {"from far off the surface", -1'000'000'000, 5, 3, 5, {{0, 5}, {1, 5}, {2, 5}}},
        {"diagonal into the far corner", 2, 2, -3'000'000'000, -3'000'000'000, {{2, 2}, {1, 1}, {0, 0}}},
        {"wholly off the surface", -50, -5, 50, -5, {}},
    };
    for (const LineCase& each : cases)
        EXPECT_EQ(PaintLine(each.x0, each.y0, each.x1, each.y1), each.painted) << each.what;
}

TEST(LineTo, ClippedLineKeepsThePixelsOfTheWholeLine)
{
    // A long shallow line that enters the surface part way: the pixels on
    // the surface must be those the unclipped line has there, which are
    // worked out here the slow way.
    const std::int64_t x0 = -1'000'000'001;
    const std::int64_t y0 = -200'000'000;
    const std::int64_t x1 = 20;
    const std::int64_t y1 = 5;
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    std::set<Pixel> expected;
    for (std::int64_t x = 0; x < 12; ++x) {
        const std::int64_t k = x - x0;
        // Adding dx before dividing by 2 * dx rounds to the nearest row. The product is about
        // 4e17, which still fits in 64 bits. The exact height is about 1 + x / 5, so x = 2 (1.4)
        // gives row 1, x = 3 (1.6) gives row 2 and x = 11 (3.2) gives row 3.
        const std::int64_t y = y0 + (2 * k * dy + dx) / (2 * dx);
        if (y >= 0 && y < 10)
            expected.insert({static_cast<int>(x), static_cast<int>(y)});
    }
    // If the line missed the surface, two empty sets would compare equal and prove nothing.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(PaintLine(x0, y0, x1, y1), expected);
}

// Each LineTo starts where the last one ended and leaves its end out, so the three calls paint
// pixels 0, 1 and 2 in turn, one for each selection.
TEST(SelectObject, EmptyPenKeepsTheCurrentPen)
{
    Surface surface(nullptr);
    surface.Resize(4, 1);
    CPen empty;
    CPen red;
    ASSERT_TRUE(red.CreatePen(PS_SOLID, 1, RGB(255, 0, 0)));
    CDC dc(&surface);

    EXPECT_EQ(dc.SelectObject(&empty), nullptr);
    dc.MoveTo(0, 0);
    dc.LineTo(1, 0);
    EXPECT_EQ(dc.SelectObject(&red), nullptr);  // the default pen was selected
    dc.LineTo(2, 0);
    // Null here means that nothing was selected, although red is the current pen; pixel 2 must
    // therefore still come out red.
    EXPECT_EQ(dc.SelectObject(&empty), nullptr);
    dc.LineTo(3, 0);

    const QImage& image = surface.Image();
    EXPECT_EQ(image.pixel(0, 0), kBlack);
    EXPECT_EQ(image.pixel(1, 0), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(2, 0), 0xFFFF0000u);
}

TEST(Pen, CreateAndDeleteGiveAndTakeTheDrawingObject)
{
    CPen pen;
    EXPECT_TRUE(pen.IsEmpty());
    // A refused width must leave the pen empty, so that the next CreatePen can succeed on the same
    // object.
    EXPECT_FALSE(pen.CreatePen(PS_SOLID, 2, RGB(1, 2, 3)));
    EXPECT_TRUE(pen.CreatePen(PS_SOLID, 1, RGB(255, 127, 0)));
    // The three channels differ, so swapping red and blue would show as 0xFF007FFF.
    EXPECT_EQ(pen.SurfacePixel(), 0xFFFF7F00u);
    EXPECT_TRUE(pen.DeleteObject());
    EXPECT_TRUE(pen.IsEmpty());
    EXPECT_FALSE(pen.DeleteObject());
}

TEST(TextOut, BlackTextOnAnOpaqueWhiteBox)
{
    Surface surface(nullptr);
    surface.Resize(200, 60);
    // Grey is neither the text's black nor the box's white, so any pixel the context touches can
    // be told from one it left alone.
    surface.Image().fill(0xFF808080u);
    {
        CDC dc(&surface);
        dc.TextOut(10, 10, QStringLiteral("KORA Plivnet"));
    }
    // The box is measured with antialiasing off, as the text must be drawn: smoothed edges would
    // leave greys that fail the black-or-white check below.
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    const QRect box(10, 10, metrics.horizontalAdvance(QStringLiteral("KORA Plivnet")), metrics.height());
    const QImage& image = surface.Image();
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (!box.contains(x, y)) {
                ASSERT_EQ(pixel, 0xFF808080u) << x << "," << y;
                continue;
            }
            ASSERT_TRUE(pixel == kBlack || pixel == Surface::kBackground) << x << "," << y;
            black += pixel == kBlack ? 1 : 0;
        }
    }
    // A box filled with white and holding no text would pass the loop, so some black is required
    // too.
    EXPECT_GT(black, 20);
    EXPECT_EQ(image.pixel(box.topLeft()), Surface::kBackground);
}

}  // namespace
