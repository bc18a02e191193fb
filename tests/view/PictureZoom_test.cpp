// The zoom's arithmetic: which client pixel a screen position shows at each
// factor, zooming about a point, and the picture's edges.
#include "view/PictureZoom.h"

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

PictureZoom ZoomOf800By600()
{
    PictureZoom zoom;
    zoom.SetSizes(kWidth, kHeight, kWidth, kHeight);
    return zoom;
}

TEST(PictureZoom, StepsThroughWholeFactorsAndStopsAtTheEnds)
{
    struct Case {
        int factor;
        int steps;
        int expected;
    };
    for (const Case& c : {Case{1, 1, 2}, Case{2, 1, 3}, Case{6, 1, 8}, Case{8, -1, 6}, Case{1, -1, 1}, Case{32, 1, 32},
             Case{24, 3, 32}, Case{1, 5, 8}, Case{5, 1, 6}, Case{0, 0, 1}, Case{40, 0, 32}})
        EXPECT_EQ(PictureZoom::SteppedFactor(c.factor, c.steps), c.expected) << c.factor << " + " << c.steps;
}

TEST(PictureZoom, KeepsTheClientPixelUnderTheCursorAtEveryFactor)
{
    struct Case {
        int screenX;
        int screenY;
    };
    for (const int factor : PictureZoom::kFactors) {
        for (const Case& at : {Case{0, 0}, Case{300, 102}, Case{799, 599}, Case{1, 251}, Case{400, 300}}) {
            PictureZoom zoom = ZoomOf800By600();
            zoom.ZoomAbout(factor, at.screenX, at.screenY);
            EXPECT_EQ(zoom.Factor(), factor);
            EXPECT_EQ(zoom.ClientX(at.screenX), at.screenX) << factor << "x at " << at.screenX;
            EXPECT_EQ(zoom.ClientY(at.screenY), at.screenY) << factor << "x at " << at.screenY;
            // Back to 1x is the plain picture again.
            zoom.ZoomAbout(1, at.screenX, at.screenY);
            EXPECT_EQ(zoom.OffsetX(), 0);
            EXPECT_EQ(zoom.OffsetY(), 0);
        }
    }
}

TEST(PictureZoom, MapsScreenPositionsToClientPixelsBlockByBlock)
{
    PictureZoom zoom = ZoomOf800By600();
    zoom.ZoomAbout(8, 300, 102);  // offset 8 * 300 + 4 - 300 = 2104, and 8 * 102 + 4 - 102 = 718
    ASSERT_EQ(zoom.OffsetX(), 2104);
    ASSERT_EQ(zoom.OffsetY(), 718);
    // Screen 296 is the first of client column 300's block (2400 - 2104),
    // screen 98 the first of row 102's (816 - 718).
    for (const auto& [screen, client] : {std::pair{296, 300}, {303, 300}, {304, 301}, {295, 299}, {0, 263}, {-1, 262}})
        EXPECT_EQ(zoom.ClientX(screen), client) << screen;
    for (const auto& [screen, client] : {std::pair{98, 102}, {105, 102}, {106, 103}, {97, 101}, {0, 89}})
        EXPECT_EQ(zoom.ClientY(screen), client) << screen;
    EXPECT_EQ(zoom.ScreenX(300), 296);
    EXPECT_EQ(zoom.ScreenY(102), 98);

    PictureZoom three = ZoomOf800By600();
    three.ZoomAbout(3, 0, 0);  // the middle of pixel 0's block, 1.5, stays at screen 0: offset 1
    ASSERT_EQ(three.OffsetX(), 1);
    for (const auto& [screen, client] : {std::pair{0, 0}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {2398, 799}, {2399, 800}})
        EXPECT_EQ(three.ClientX(screen), client) << screen;
}

TEST(PictureZoom, NeverShowsBeyondThePictureEdges)
{
    PictureZoom zoom = ZoomOf800By600();
    zoom.ZoomAboutCentre(4);
    zoom.ScrollBy(-100000, 100000);
    EXPECT_EQ(zoom.OffsetX(), 0);
    EXPECT_EQ(zoom.OffsetY(), 4 * kHeight - kHeight);
    EXPECT_EQ(zoom.ClientY(kHeight - 1), kHeight - 1);  // the last row at the bottom

    // A smaller picture pulls the offset in; the factor stays.
    zoom.SetSizes(200, 100, 200, 100);
    EXPECT_EQ(zoom.Factor(), 4);
    EXPECT_EQ(zoom.OffsetY(), 300);
    EXPECT_EQ(zoom.ClientY(99), 99);
}

TEST(PictureZoom, ZoomsAboutTheCentreForTheKeys)
{
    PictureZoom zoom = ZoomOf800By600();
    zoom.ZoomAboutCentre(2);
    EXPECT_EQ(zoom.ClientX(kWidth / 2), kWidth / 2);
    EXPECT_EQ(zoom.ClientY(kHeight / 2), kHeight / 2);
    zoom.ZoomAboutCentre(32);
    EXPECT_EQ(zoom.ClientX(kWidth / 2), kWidth / 2);
    EXPECT_EQ(zoom.ClientY(kHeight / 2), kHeight / 2);
}

}  // namespace
