// The page's pictures of small faults: the crop lands where the faults are
// densest and shows them as a sizeable share of its pixels, the widening
// makes a lone fault pixel three wide and leaves the others alone, and a
// picture with nothing to show gets no crop.
#include "pictures/FaultCrop.h"

#include "pictures/DifferencePicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace pictures;

namespace {

constexpr std::uint32_t kDimmedBackground = Dimmed(kBackground);

// A right-angled triangle of right pixels, `size` rows high, whose row y
// holds the pixels 0 to y; `fault` may mark some of them.
Raster Triangle(int size, const std::function<std::uint32_t(int x, int y)>& fault)
{
    Raster picture(size, size, kDimmedBackground);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x <= y; ++x)
            picture.Set(x, y, fault(x, y) ? fault(x, y) : kRightColour);
    return picture;
}

struct CropCase {
    std::string name;
    Raster picture;
    bool cropped;
    double leastShare;  // of the crop's pixels that are faults
};

TEST(FaultCrop, LandsWhereTheFaultsAreAndShowsThemLarge)
{
    const std::vector<CropCase> cases{
        {"each row's last pixel missing",
            Triangle(120, [](int x, int y) { return x == y ? kMissingColour : 0u; }), true, 0.04},
        {"twelve pixels in a wrong pen, scattered",
            Triangle(120, [](int x, int y) { return (x * 7 + y * 13) % 997 == 0 && x > 3 ? kWrongPenColour : 0u; }),
            true, 0.0},
        {"one extra pixel outside the triangle",
            [] {
                Raster picture = Triangle(60, [](int, int) { return 0u; });
                picture.Set(50, 2, kExtraColour);
                return picture;
            }(),
            true, 0.0},
        {"every pixel right", Triangle(120, [](int, int) { return 0u; }), false, 0.0},
        {"a picture no larger than the crop", Triangle(16, [](int x, int y) { return x == y ? kMissingColour : 0u; }),
            false, 0.0},
    };
    for (const CropCase& test : cases) {
        SCOPED_TRACE(test.name);
        const std::optional<FaultCrop> crop = CropOfFaults(test.picture, 20, 8);
        ASSERT_EQ(crop.has_value(), test.cropped);
        if (!crop.has_value())
            continue;
        const PictureFrame& window = crop->window;
        EXPECT_LE(window.width, 20);
        EXPECT_LE(window.height, 20);
        EXPECT_EQ(crop->magnified.Width(), window.width * 8);
        EXPECT_EQ(crop->magnified.Height(), window.height * 8);
        EXPECT_GE(crop->faults, 1);
        EXPECT_GE(static_cast<double>(crop->faults) / (window.width * window.height), test.leastShare);
        // Each of the crop's squares is its pixel, nearest neighbour.
        std::int64_t faultSquares = 0;
        for (int y = 0; y < window.height; ++y) {
            for (int x = 0; x < window.width; ++x) {
                const std::uint32_t pixel = test.picture.At(window.left + x, window.top + y);
                EXPECT_EQ(crop->magnified.At(x * 8, y * 8), pixel);
                EXPECT_EQ(crop->magnified.At(x * 8 + 7, y * 8 + 7), pixel);
                faultSquares += IsFault(pixel) ? 1 : 0;
            }
        }
        EXPECT_EQ(faultSquares, crop->faults);
    }
}

TEST(FaultCrop, WideningDrawsALoneFaultThreeWideAndNoFaultOverAnother)
{
    Raster picture(7, 5, kRightColour);
    picture.Set(2, 2, kMissingColour);
    picture.Set(3, 2, kExtraColour);
    picture.Set(6, 0, kWrongPenColour);
    const Raster widened = WidenedFaults(picture);
    // Around the missing pixel its right neighbours take its colour; its
    // extra neighbour stays extra, and that one spreads to the right.
    EXPECT_EQ(widened.At(1, 1), kMissingColour);
    EXPECT_EQ(widened.At(1, 3), kMissingColour);
    EXPECT_EQ(widened.At(2, 2), kMissingColour);
    EXPECT_EQ(widened.At(3, 2), kExtraColour);
    EXPECT_EQ(widened.At(4, 2), kExtraColour);
    // A fault at the corner widens inside the picture only.
    EXPECT_EQ(widened.At(5, 0), kWrongPenColour);
    EXPECT_EQ(widened.At(5, 1), kWrongPenColour);
    EXPECT_EQ(widened.At(0, 0), kRightColour);
    EXPECT_EQ(widened.At(0, 4), kRightColour);
    EXPECT_EQ(FaultCount(picture), 3);
}

}  // namespace
