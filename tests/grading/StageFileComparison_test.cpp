// One stage file compared with an expected text, on small fixtures of a
// few lines: the outcome, the counts and the first difference of each kind
// of mistake, and that the expected text may come in pieces cut anywhere.
#include "grading/StageFileComparison.h"
#include "tests/support/FileText.h"
#include "tests/support/TemporaryWorkingDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

using namespace grading;

namespace {

// Three lines of int1.out's shape.
const std::string kExpected = "1 300 100 0.297804\n2 150 250 0.500000\n3 450 250 0.100000\n";

LineDescription ThreeLines()
{
    return {[](std::int64_t line) { return "vertex " + std::to_string(line); }, {"vertex", "x", "y", "intensity"}};
}

// Writes to a relative path and overwrites the previous case's file, so the caller must already be
// in a temporary directory. A pieceLength of 0 would never end the loop.
FileComparison Compare(const std::string& found, std::size_t pieceLength, double tolerance = 0.0)
{
    WriteText("int1.out", found);
    ComparisonSetting setting;
    setting.tolerance = tolerance;
    StageFileComparison comparison("int1.out", "int1.out", setting, ThreeLines());
    // substr shortens the last piece by itself: the 57 characters in pieces of 7 give eight full
    // ones and a ninth holding only the final line end.
    for (std::size_t at = 0; at < kExpected.size(); at += pieceLength)
        comparison.Expect(std::string_view(kExpected).substr(at, pieceLength));
    return comparison.Finish();
}

struct ComparisonCase {
    const char* name;
    std::string found;
    double tolerance;
    FileComparison::Outcome outcome;
    // Lines that differ only in blanks or line ends count here too, which is why the FormatOnly
    // cases expect 3.
    std::int64_t differing;
    std::int64_t missing;
    // An inserted line counts once and does not make the lines after it differ: "my header" before
    // the three right lines gives 1 extra and 0 differing.
    std::int64_t extra;
    std::int64_t firstLine;  // 0: none
    const char* firstWhat;   // what the first shown difference says; empty: none shown
};

const ComparisonCase kCases[] = {
    {"the same", kExpected, 0.0, FileComparison::Outcome::Agrees, 0, 0, 0, 0, ""},
    {"a wrong number", "1 300 100 0.297804\n2 151 250 0.500000\n3 450 250 0.100000\n", 0.0,
        FileComparison::Outcome::Differs, 1, 0, 0, 2, "x differs: 150 expected, 151 found"},
    {"within the tolerance", "1 300 100 0.297805\n2 150 250 0.500000\n3 450 250 0.100000\n", 0.000001,
        FileComparison::Outcome::Agrees, 0, 0, 0, 0, ""},
    {"the last line missing", "1 300 100 0.297804\n2 150 250 0.500000\n", 0.0, FileComparison::Outcome::Differs, 0, 1,
        0, 3, ""},
    {"a line inserted", "my header\n" + kExpected, 0.0, FileComparison::Outcome::Differs, 0, 0, 1, 1, ""},
    {"a line after the end", kExpected + "4 0 0 0.000000\n", 0.0, FileComparison::Outcome::Differs, 0, 0, 1, 4, ""},
    {"trailing blanks only", "1 300 100 0.297804 \n2 150 250 0.500000 \n3 450 250 0.100000 \n", 0.0,
        FileComparison::Outcome::FormatOnly, 3, 0, 0, 1, ""},
    {"\\r\\n line ends", "1 300 100 0.297804\r\n2 150 250 0.500000\r\n3 450 250 0.100000\r\n", 0.0,
        FileComparison::Outcome::FormatOnly, 3, 0, 0, 1, ""},
    {"empty", "", 0.0, FileComparison::Outcome::Differs, 0, 3, 0, 1, ""},
};

// Each kind of mistake is counted and its first difference named, however
// the expected text is cut into pieces.
TEST(StageFileComparison, CountsAndNamesEachKindOfMistakeWhateverThePieces)
{
    const TemporaryWorkingDirectory directory;
    // Pieces of 1 split every number, and 7 does not divide the 19 characters of a line, so the
    // cuts fall at different places in each line.
    for (const std::size_t pieceLength : {std::size_t{1}, std::size_t{7}, kExpected.size()}) {
        for (const ComparisonCase& c : kCases) {
            const FileComparison file = Compare(c.found, pieceLength, c.tolerance);
            const std::string name = std::string(c.name) + ", pieces of " + std::to_string(pieceLength);
            EXPECT_EQ(file.outcome, c.outcome) << name;
            EXPECT_EQ(file.expectedLines, 3) << name;
            EXPECT_EQ(file.differentLines, c.differing) << name;
            EXPECT_EQ(file.LinesMissing(), c.missing) << name;
            EXPECT_EQ(file.LinesExtra(), c.extra) << name;
            EXPECT_EQ(file.firstDifferentLine, c.firstLine) << name;
            if (*c.firstWhat != '\0') {
                // Stops the test here, since shown[0] on an empty list would be undefined.
                ASSERT_FALSE(file.shown.empty()) << name;
                EXPECT_EQ(file.shown[0].difference.what, c.firstWhat) << name;
                EXPECT_EQ(file.shown[0].meaning, "vertex " + std::to_string(c.firstLine)) << name;
            }
        }
    }
}

TEST(StageFileComparison, AMissingFileIsToldAsMissing)
{
    const TemporaryWorkingDirectory directory;
    // Nothing creates the folder "none" in the fresh directory, so there is no file to open;
    // Expect is still called, and the outcome is read from Finish.
    StageFileComparison comparison("int1.out", "none/int1.out", ComparisonSetting{}, ThreeLines());
    comparison.Expect(kExpected);
    EXPECT_EQ(comparison.Finish().outcome, FileComparison::Outcome::Missing);
}

}  // namespace
