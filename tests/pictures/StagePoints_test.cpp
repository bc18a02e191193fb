// A student's koncni.out and Tintrax.out read back as points: what reads,
// what is counted as no point, files that are missing or no file, links
// that are not followed and files read no further than their limit.
#include "pictures/StagePoints.h"

#include "tests/support/FileText.h"
#include "tests/support/TemporaryWorkingDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdint>

using namespace pictures;

namespace {

// Far more than any file of these tests holds.
constexpr std::int64_t kNoLimit = std::int64_t{1} << 40;

// The pictures read every line whose numbers the comparison finds right
// but for their format: a byte-order mark, other blanks, "\r\n" line ends,
// a comma for the decimal point, a number printed another way.
TEST(StagePoints, SpanLinesReadInAnyFormatOfTheirNumbersAndOthersAreCountedWithTheFirst)
{
    const TemporaryWorkingDirectory directory;
    WriteText("koncni.out",
        "\xEF\xBB\xBF \t 1 \t 299 \t  101 \t 0.302057   \n"  // as the program writes it, after a byte-order mark
        "2 300 101 0.25\r\n"                   // another spacing, a "\r\n" line end
        "3 301 101 0,25\n"                     // a comma decimal point
        "3 301 101 2.5e-01\n"                  // printed as %e prints it
        "4 302 101\n"                          // a number short
        "\n"
        "5 303 101 0.25 6\n"                   // a number too many
        "6 304 101 nan\n"
        + std::string(10000, '7') + "\n"       // far longer than any line
        + "8 305 -3 1.5");                     // no line end at the end
    const StagePoints file = ReadSpanPoints("koncni.out", kNoLimit);
    ASSERT_EQ(file.state, StagePoints::State::Read);
    EXPECT_EQ(file.lines, 10);
    EXPECT_EQ(file.unreadableLines, 5);
    EXPECT_EQ(file.firstUnreadableLine, 5);
    ASSERT_EQ(file.points.size(), 5u);
    EXPECT_EQ(file.points[0].x, 299);
    EXPECT_EQ(file.points[0].y, 101);
    EXPECT_DOUBLE_EQ(file.points[0].intensity, 0.302057);
    EXPECT_EQ(file.points[1].x, 300);
    EXPECT_EQ(file.points[2].x, 301);
    EXPECT_EQ(file.points[2].intensity, 0.25);
    EXPECT_EQ(file.points[3].intensity, 0.25);
    EXPECT_EQ(file.points[4].y, -3);
    EXPECT_DOUBLE_EQ(file.points[4].intensity, 1.5);
}

TEST(StagePoints, OutlineLinesAreXCommaY)
{
    const TemporaryWorkingDirectory directory;
    WriteText("Tintrax.out", "\xEF\xBB\xBF" "300, 100 \n299,101\n300 100\n300, 1x\n");
    const StagePoints file = ReadOutlinePoints("Tintrax.out", kNoLimit);
    ASSERT_EQ(file.points.size(), 2u);
    EXPECT_EQ(file.points[0].x, 300) << "after the byte-order mark";
    EXPECT_EQ(file.points[1].x, 299);
    EXPECT_EQ(file.points[1].y, 101);
    EXPECT_EQ(file.points[1].intensity, 0.0);
    EXPECT_EQ(file.unreadableLines, 2);
    EXPECT_EQ(file.firstUnreadableLine, 3);
}

TEST(StagePoints, AMissingFileAndAFolderInItsPlaceAreTold)
{
    const TemporaryWorkingDirectory directory;
    EXPECT_EQ(ReadSpanPoints("koncni.out", kNoLimit).state, StagePoints::State::Missing);
    std::filesystem::create_directory("koncni.out");
    const StagePoints folder = ReadSpanPoints("koncni.out", kNoLimit);
    EXPECT_EQ(folder.state, StagePoints::State::Unreadable);
    EXPECT_FALSE(folder.reason.empty());
}

TEST(StagePoints, ASymbolicLinkIsToldAndNotFollowed)
{
    const TemporaryWorkingDirectory directory;
    WriteText("elsewhere", "1 299 101 0.5\n");
    std::filesystem::create_symlink("elsewhere", "koncni.out");
    const StagePoints link = ReadSpanPoints("koncni.out", kNoLimit);
    EXPECT_EQ(link.state, StagePoints::State::Unreadable);
    EXPECT_EQ(link.reason, "a symbolic link, not the file itself");
    EXPECT_TRUE(link.points.empty());
}

TEST(StagePoints, AHugeSparseFileIsReadOnlyToItsLimit)
{
    const TemporaryWorkingDirectory directory;
    WriteText("koncni.out", "1 299 101 0.5\n");
    std::filesystem::resize_file("koncni.out", std::uintmax_t{1} << 40);
    const std::int64_t limit = PointFileReadLimit(4, 3);
    const StagePoints file = ReadSpanPoints("koncni.out", limit);
    EXPECT_EQ(file.state, StagePoints::State::Read);
    EXPECT_FALSE(file.readInFull);
    EXPECT_EQ(file.bytesRead, limit);
    ASSERT_FALSE(file.points.empty());
    EXPECT_EQ(file.points[0].x, 299);
}

}  // namespace
