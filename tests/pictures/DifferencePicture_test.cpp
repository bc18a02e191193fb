// The difference picture on a small client area: every kind of difference
// once, the pairing by position whatever the order of the lines, and a
// pixel listed twice counting as the last line that lists it.
#include "pictures/DifferencePicture.h"
#include "pictures/PenColours.h"
#include "pictures/PointPicture.h"

#include <gtest/gtest.h>

using namespace pictures;

namespace {

constexpr std::uint32_t kGrey = Rgb(100, 100, 100);

TEST(DifferencePicture, ColoursEachPixelByWhatBecameOfItPairedByPosition)
{
    // Table points are painted one pixel down and right: (0, 0) is pixel (1, 1).
    const std::vector<PenPoint> reference{
        {0, 0, 0.5},  // right
        {1, 0, 0.5},  // another pen
        {2, 0, 0.5},  // missing
        {0, 1, 0.5},  // listed twice by the student, the last time rightly
        {1, 1, 0.5},  // right, with an intensity of the same pen
    };
    // In another order, with a point outside the client area.
    const std::vector<PenPoint> found{
        {1, 1, 0.5019},
        {0, 1, 0.1},
        {3, 0, 0.5},  // extra
        {-7, -7, 0.5},
        {1, 0, 0.9},
        {0, 1, 0.5},
        {0, 0, 0.5},
    };
    Raster base(6, 4);
    base.Set(5, 3, kGrey);

    const DifferencePicture difference = ComparePixels(reference, found, base);

    EXPECT_EQ(difference.picture.At(1, 1), kRightColour);
    EXPECT_EQ(difference.picture.At(2, 1), kWrongPenColour);
    EXPECT_EQ(difference.picture.At(3, 1), kMissingColour);
    EXPECT_EQ(difference.picture.At(4, 1), kExtraColour);
    EXPECT_EQ(difference.picture.At(1, 2), kRightColour);
    EXPECT_EQ(difference.picture.At(2, 2), kRightColour);
    EXPECT_EQ(difference.picture.At(0, 0), kBackground);
    EXPECT_EQ(difference.picture.At(5, 3), Rgb(217, 217, 217)) << "the base shows through, dimmed";
    EXPECT_EQ(difference.counts.right, 3);
    EXPECT_EQ(difference.counts.wrongPen, 1);
    EXPECT_EQ(difference.counts.missing, 1);
    EXPECT_EQ(difference.counts.extra, 1);
    EXPECT_FALSE(difference.counts.AllRight());
}

TEST(DifferencePicture, ARowShiftedDownMarksExactlyTheRowLeftAndTheRowReached)
{
    std::vector<PenPoint> reference;
    std::vector<PenPoint> found;
    for (std::int32_t x = 0; x < 4; ++x) {
        reference.push_back({x, 0, 0.2});
        reference.push_back({x, 1, 0.4});
        found.push_back({x, 1, 0.4});
        found.push_back({x, 2, 0.2});  // row 0, one row too low
    }
    const DifferencePicture difference = ComparePixels(reference, found, Raster(6, 5));
    for (int x = 1; x <= 4; ++x) {
        EXPECT_EQ(difference.picture.At(x, 1), kMissingColour);
        EXPECT_EQ(difference.picture.At(x, 2), kRightColour);
        EXPECT_EQ(difference.picture.At(x, 3), kExtraColour);
    }
    EXPECT_EQ(difference.counts.missing, 4);
    EXPECT_EQ(difference.counts.extra, 4);
}

TEST(PointPicture, PaintsEachPointOneDownAndRightInItsClampedPenAndCountsThoseOutside)
{
    InputRecord scene;
    scene.red = 100, scene.green = 50, scene.blue = 0;
    const PenColours pens = MakePenColours(scene);
    const PaintedPoints painted =
        PaintPoints({{0, 0, 1.0}, {1, 0, 2.5}, {2, 0, -1.0}, {3, 0, 0.5}, {4, 3, 0.5}, {-2, 0, 0.5}}, pens, 5, 3);
    EXPECT_EQ(painted.picture.At(1, 1), Rgb(255, 127, 0));
    EXPECT_EQ(painted.picture.At(2, 1), Rgb(255, 127, 0)) << "above 1: the brightest pen";
    EXPECT_EQ(painted.picture.At(3, 1), Rgb(0, 0, 0)) << "below 0: black";
    EXPECT_EQ(painted.picture.At(4, 1), Rgb(127, 63, 0)) << "pen 127 is 127/255 of the colour";
    EXPECT_EQ(painted.picture.At(0, 0), kBackground);
    EXPECT_EQ(painted.outside, 2);
}

}  // namespace
