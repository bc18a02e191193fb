// The resources of the shell that no window shows whole: icon 128 in two
// sizes of at most 16 colours, the string table's document string and
// application name, and version record 1.
#include "framework/FrameworkIds.h"
#include "framework/IconResource.h"
#include "framework/StringResource.h"
#include "framework/VersionResource.h"

#include "res/resource.h"

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

TEST(Icon, HasA32And16PixelImageOfAtMost16ColoursWithATransparentSurround)
{
    const IconResource* icon = AfxFindIcon(IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    // The count is asserted because the loop uses the same index for sides, which has two
    // elements.
    ASSERT_EQ(icon->images.size(), 2u);
    const int sides[] = {32, 16};
    for (std::size_t i = 0; i < icon->images.size(); ++i) {
        const QImage image(icon->images[i]);
        ASSERT_EQ(image.size(), QSize(sides[i], sides[i]));
        // Only fully opaque pixels are counted, so the transparent surround does not use up one of
        // the 16 colours.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) == 255)
                    colours.insert(image.pixel(x, y));
        EXPECT_LE(colours.size(), 16) << sides[i];
        // A shaded triangle: more than black and one grey.
        EXPECT_GE(colours.size(), 4) << sides[i];
        // The corner pixel stands for the surround, as the triangle does not reach it.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << sides[i];
    }
}

TEST(StringTable, DocumentStringAndApplicationName)
{
    // The line breaks divide the document string into seven fields whose position gives them their
    // meaning. The empty ones, such as the second, must stay, or the later fields would move up.
    EXPECT_STREQ(AfxFindString(IDR_MAINFRAME), "Tintrax\n\nTintra\n\n\nTintrax.Document\nTintra Document");
    EXPECT_STREQ(AfxFindString(AFX_IDS_APP_TITLE), "Tintrax");
    // The part before the line break is the longer prompt, the part after it the short tip.
    EXPECT_STREQ(AfxFindString(ID_FILE_NEW), "Create a new document\nNew");
}

TEST(VersionRecord, IsVersion1001OfTheTintraxApplication)
{
    const VersionResource* version = AfxFindVersion(VS_VERSION_INFO);
    ASSERT_NE(version, nullptr);
    const std::array<std::uint16_t, 4> expected{1, 0, 0, 1};
    EXPECT_EQ(version->fileVersion, expected);
    EXPECT_EQ(version->productVersion, expected);
    EXPECT_EQ(version->fileFlags, VS_FF_DEBUG);
    EXPECT_EQ(version->fileOS, VOS__WINDOWS32);
    EXPECT_EQ(version->fileType, VFT_APP);
    // The block name is the language and the code page in hexadecimal: 0409 is the language
    // checked next, and 04b0 is 4 * 256 + 176 = 1200, the code page after it. The three values
    // have to change together.
    EXPECT_STREQ(version->stringBlock, "040904b0");
    EXPECT_EQ(version->language, 0x0409);
    EXPECT_EQ(version->codePage, 1200);
    const std::pair<const char*, const char*> texts[] = {
        {"CompanyName", ""},
        {"FileDescription", "Tintrax Application"},
        {"FileVersion", "1, 0, 0, 1"},
        {"InternalName", "Tintrax"},
        {"OriginalFilename", "Tintrax.EXE"},
        {"ProductName", "Tintrax Application"},
        {"ProductVersion", "1, 0, 0, 1"},
    };
    // The strings are looked up by key, so their order is free; comparing the counts is what
    // catches an extra one.
    EXPECT_EQ(version->strings.size(), std::size(texts));
    for (const auto& [key, value] : texts) {
        ASSERT_NE(version->Find(key), nullptr) << key;
        EXPECT_STREQ(version->Find(key), value) << key;
    }
    // A key that is absent gives null, unlike CompanyName, which is present with an empty text.
    EXPECT_EQ(version->Find("Comments"), nullptr);
}

}  // namespace
