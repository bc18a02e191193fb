// The picture encoder against Qt's PNG reader: every picture reads back
// pixel for pixel, in palette form while it has at most 256 colours and as
// RGB beyond that.
#include "modes/ClientAreaPng.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

using namespace modes;

namespace {

// The PNG colour type, from the header chunk that follows the signature.
constexpr std::size_t kColourTypeOffset = 8 + 8 + 9;
constexpr std::uint8_t kTruecolour = 2;
constexpr std::uint8_t kIndexed = 3;

struct PictureCase {
    const char* name;
    int width;
    int height;
    // The colour of pixel (x, y) as 0xRRGGBB.
    std::function<std::uint32_t(int x, int y)> colour;
    std::uint8_t colourType;
};

QImage Picture(const PictureCase& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            image.setPixel(x, y, 0xFF000000u | picture.colour(x, y));
    return image;
}

class PngEncodingTest : public testing::TestWithParam<PictureCase> {};

TEST_P(PngEncodingTest, ReadsBackPixelForPixel)
{
    const QImage image = Picture(GetParam());
    const auto png = EncodePng(image);
    ASSERT_TRUE(png.has_value());
    ASSERT_GT(png->size(), kColourTypeOffset);
    EXPECT_EQ((*png)[kColourTypeOffset], GetParam().colourType);
    const QImage read = QImage::fromData(png->data(), static_cast<int>(png->size()), "PNG");
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), image);
}

// Colours that differ in every channel and in the low bits, so a swapped or
// shifted channel shows.
std::uint32_t Distinct(int n)
{
    return static_cast<std::uint32_t>(n) * 0x010307u ^ 0x5A3C96u;
}

INSTANTIATE_TEST_SUITE_P(Pictures, PngEncodingTest,
    testing::Values(PictureCase{"OnePixel", 1, 1, [](int, int) { return 0x123456u; }, kIndexed},
        PictureCase{"OddWidthFewColours", 7, 5, [](int x, int y) { return Distinct((x + y) % 3); }, kIndexed},
        PictureCase{"ExactlyAPalette", 64, 4, [](int x, int y) { return Distinct(y * 64 + x); }, kIndexed},
        PictureCase{"RunsEndingInAndAcrossBlocksOfEight", 100, 2,
            [](int x, int y) { return Distinct(y + (x >= 1) + (x >= 9) + (x >= 17) + (x >= 40) + (x >= 41) + (x >= 99)); },
            kIndexed},
        PictureCase{"OneColourTooMany", 257, 1, [](int x, int) { return Distinct(x); }, kTruecolour},
        PictureCase{"ManyColoursInRuns", 300, 3, [](int x, int y) { return Distinct(x / 2 + 150 * y); }, kTruecolour},
        PictureCase{"PaletteColoursAgainLater", 9, 300,
            [](int x, int y) { return Distinct(y < 256 ? y : x); }, kIndexed}),
    [](const testing::TestParamInfo<PictureCase>& param) { return std::string(param.param.name); });

TEST(PngEncoding, TakesAnyImageFormatAsItsOpaqueColours)
{
    QImage rgb(5, 3, QImage::Format_RGB888);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            rgb.setPixel(x, y, qRgb(40 * x, 80 * y, 7));
    const auto png = EncodePng(rgb);
    ASSERT_TRUE(png.has_value());
    const QImage read = QImage::fromData(png->data(), static_cast<int>(png->size()), "PNG");
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), rgb.convertToFormat(QImage::Format_RGB32));
}

TEST(PngEncoding, RefusesAnEmptyImage)
{
    EXPECT_FALSE(EncodePng(QImage()).has_value());
}

}  // namespace
