// A student's four stage files against the reference formed in memory: each
// kind of difference on a small change to the built-in scene's files, what
// each line means, and that the check writes nothing.
#include "core/files/StageFileNames.h"
#include "core/stages/Commands.h"
#include "grading/FoundFileReader.h"
#include "grading/ReferenceComparison.h"
#include "reports/ComparisonReport.h"
#include "tests/core/StageTest.h"
#include "tests/support/DirectorySnapshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

using namespace core;
using namespace grading;
using namespace reports;

namespace fs = std::filesystem;

namespace {

// Replaces line `number` (from 1) of the text.
std::string WithLine(std::string text, int number, const std::string& line)
{
    std::size_t start = 0;
    for (int i = 1; i < number; ++i)
        start = text.find('\n', start) + 1;
    // Only the characters before the '\n' are replaced, so the line is passed without its end. A
    // "\r" in front of the '\n' belongs to the replaced part and goes with it.
    return text.replace(start, text.find('\n', start) - start, line);
}

// Each round drops one line. The search starts at size - 2 to pass over the '\n' that ends the
// text, and so finds the end of the line before: in "a\nb\n" it finds index 1 and erases from 2,
// leaving "a\n". With a single line left nothing is found, npos + 1 is 0, and the whole text goes.
// The text must end in '\n'.
std::string WithoutLastLines(std::string text, int count)
{
    for (int i = 0; i < count; ++i)
        text.erase(text.rfind('\n', text.size() - 2) + 1);
    return text;
}

// Expects plain "\n" line ends; a "\r" already in the text is kept, so a second pass would double
// it.
std::string WithCrlf(const std::string& text)
{
    std::string crlf;
    for (const char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crlf;
}

std::string Report(const ReferenceComparison& comparison)
{
    std::ostringstream out;
    WriteComparisonReport(out, comparison);
    return out.str();
}

// Skips the final '\n' in its search as WithoutLastLines does, and returns the line with that '\n'
// still on it. Exact comparisons with the result therefore need the line end too.
std::string LastLine(const std::string& report)
{
    return report.substr(report.rfind('\n', report.size() - 2) + 1);
}

// One edit of one stage file. The change gets the file's whole text as the commands wrote it and
// returns the text to put in its place; the other three files stay as they were.
struct ChangeCase {
    const char* name;
    const char* file;
    std::function<std::string(const std::string&)> change;
    double tolerance;
    const char* reportHolds;   // a line or two of the report
    const char* summaryHolds;  // what the last line says of the file
};

const ChangeCase kChangeCases[] = {
    {"Unchanged", "test.out", [](const std::string& text) { return text; }, 0.0, "test.out: agrees (300 lines)",
        "Summary: 4 of 4 stage files agree"},
    {"WrongNumberInTheOrdering", "test.out",
        [](const std::string& text) { return WithLine(text, 16, " x = 293, y = 108, z = 0, StRobu = 1 "); }, 0.0,
        "  test.out:16: line 16 (the left point of row 108): x differs: 292 expected, 293 found\n"
        "    expected: \" x = 292, y = 108, z = 0, StRobu = 1 \"\n"
        "    found:    \" x = 293, y = 108, z = 0, StRobu = 1 \"\n",
        "test.out: 1 line differs"},
    {"WrongOutlinePoint", "Tintrax.out", [](const std::string& text) { return WithLine(text, 17, "284, 117 "); },
        0.0, "Tintrax.out:17: line 17 (outline point 17, on edge 1, row 116): y differs: 116 expected, 117 found",
        "Tintrax.out: 1 line differs"},
    {"ShorterLine", "Tintrax.out", [](const std::string& text) { return WithLine(text, 1, "300, 100"); }, 0.0,
        "line 1 (outline point 1, on edge 1, row 100): shorter: 8 characters instead of 9", "Tintrax.out: 1 line differs"},
    {"LongerLine", "Tintrax.out", [](const std::string& text) { return WithLine(text, 1, "300, 100 ;"); }, 0.0,
        "longer: 1 character more", "Tintrax.out: 1 line differs"},
    {"CommaDecimalPoint", "koncni.out",
        [](const std::string& text) { return WithLine(text, 1034, " \t 1034 \t 277 \t  132 \t 0,412646   "); }, 0.0,
        "line 1,034 (span pixel 1,034 at x 277, y 132): a comma where the decimal point belongs",
        "koncni.out: 1 line differs"},
    {"LastPrintedDigit", "koncni.out",
        [](const std::string& text) { return WithLine(text, 1, " \t 1 \t 299 \t  101 \t 0.302058   "); }, 0.0,
        "koncni.out:1: line 1 (span pixel 1 at x 299, y 101): only the last printed digit: intensity differs: 0.302057 expected, "
        "0.302058 found",
        "koncni.out: 1 line differs"},
    {"WithinTheTolerance", "koncni.out",
        [](const std::string& text) { return WithLine(text, 1, " \t 1 \t 299 \t  101 \t 0.302107   "); }, 0.0001,
        "koncni.out: agrees (22,499 lines)", "Summary: 4 of 4 stage files agree"},
    {"CrlfLineEnds", "int1.out", WithCrlf, 0.0,
        "  every line ends in \"\\r\\n\" instead of \"\\n\"; the lines are compared without the \"\\r\"\n",
        "int1.out: 6 lines differ, \"\\r\\n\" line ends"},
    {"MissingLinesAtTheEnd", "test.out", [](const std::string& text) { return WithoutLastLines(text, 3); }, 0.0,
        "  test.out:298: 3 lines missing at the end: the file ends after line 297; the first missing line is the left point of row "
        "249\n",
        "test.out: 3 lines missing at the end"},
    {"ExtraLinesAtTheEnd", "Tintrax.out", [](const std::string& text) { return text + "0, 250 \n0, 0 \n"; }, 0.0,
        "  Tintrax.out:304: 2 lines more than expected at the end, the first: \"0, 250 \"\n", "Tintrax.out: 2 lines extra at the end"},
    {"NoLineEndAtTheEnd", "test.out", [](const std::string& text) { return text.substr(0, text.size() - 1); }, 0.0,
        "  the last line has no line end\n", "test.out: 1 line differs, no line end at the end"},
    {"TabsAsBlanks", "koncni.out",
        [](const std::string& text) { return WithLine(text, 2, "   2   301    101   0.297337   "); }, 0.0,
        "    expected: \" \\t 2 \\t 301 \\t  101 \\t 0.297337   \"\n", "koncni.out: 1 line differs"},
};

// The built-in scene, in a folder of its own.
class BuiltInScene : public testing::Test {
protected:
    // Members are built before this body runs, so the folder is already in place when the input is
    // stored. The scene lives in globals that outlast a test, which is why it is reset here before
    // anything is stored and once more in the destructor.
    BuiltInScene()
    {
        ResetScene();
        StoreBuiltInInput();
    }
    ~BuiltInScene() override { ResetScene(); }

    // Destroyed after the destructor's body has run, so it is still there during the last
    // ResetScene.
    TemporaryWorkingDirectory m_directory;
};

// Takes the parameter through WithParamInterface, since BuiltInScene already derives from
// testing::Test and TestWithParam would bring in that base a second time.
class ChangedFileCases : public BuiltInScene, public testing::WithParamInterface<ChangeCase> {};

// The commands have to run first, because the change works on the file they wrote. The comparison
// then reads the working folder, and both the detailed report and its closing summary are searched
// for the row's texts.
TEST_P(ChangedFileCases, AreNamedInTheReportAndItsSummary)
{
    const ChangeCase& c = GetParam();
    RunBothCommands();
    WriteText(c.file, c.change(ReadFileText(c.file)));

    const ReferenceComparison comparison = CompareWithReference(".", c.tolerance);
    const std::string report = Report(comparison);
    EXPECT_NE(report.find(c.reportHolds), std::string::npos) << report;
    EXPECT_NE(LastLine(report).find(c.summaryHolds), std::string::npos) << report;
    // Ties the report to ComparisonSummary: its last line must be that very summary, so the two
    // cannot drift apart in wording.
    EXPECT_EQ(LastLine(report), ComparisonSummary(comparison) + "\n");
}

// The rows' names serve as test names here as well, under the same limits on characters and
// repeats.
INSTANTIATE_TEST_SUITE_P(Kinds, ChangedFileCases, testing::ValuesIn(kChangeCases),
    [](const testing::TestParamInfo<ChangeCase>& each) { return std::string(each.param.name); });

class ReferenceComparisonTest : public StageTest {};

TEST_F(ReferenceComparisonTest, MissingAndUnreadableFilesAreToldAndNothingIsWritten)
{
    StoreBuiltInInput();
    RunBothCommands();
    // Makes two kinds of unusable file: int1.out is gone, and koncni.out exists but as a
    // directory. The file has to be removed before a directory can take its name.
    fs::remove("int1.out");
    fs::remove("koncni.out");
    fs::create_directory("koncni.out");
    // Taken after the files are prepared, so a difference from the later snapshot can only come
    // from the comparison itself.
    const DirectorySnapshot before = SnapshotOf(".");

    const ReferenceComparison comparison = CompareWithReference(".", 0.0);
    EXPECT_EQ(SnapshotOf("."), before);
    EXPECT_FALSE(comparison.AllAgree());
    const std::string report = Report(comparison);
    EXPECT_NE(report.find("int1.out: missing\n"), std::string::npos) << report;
    EXPECT_NE(report.find("koncni.out: cannot be read: not a plain file\n"), std::string::npos) << report;
    // The whole line is compared, which also fixes the order in which the files are named:
    // Tintrax.out, int1.out, test.out, koncni.out. The indexes 0 to 3 into comparison.files in the
    // tests below follow the same order.
    EXPECT_EQ(LastLine(report),
        "Summary: 2 of 4 stage files agree; Tintrax.out: agrees; int1.out: missing; test.out: agrees; koncni.out: "
        "unreadable\n");
}

TEST_F(ReferenceComparisonTest, ShowsTheFirstFiveDifferencesAndCountsAll)
{
    StoreBuiltInInput();
    RunBothCommands();
    std::string outline = ReadFileText("Tintrax.out");
    for (int line = 10; line < 20; ++line)
        outline = WithLine(outline, line, "1, 1 ");
    WriteText("Tintrax.out", outline);

    const ReferenceComparison comparison = CompareWithReference(".", 0.0);
    EXPECT_EQ(comparison.files[0].differentLines, 10);
    // Must hold before back() is called, which needs a list that is not empty.
    ASSERT_EQ(comparison.files[0].shown.size(), 5u);
    EXPECT_EQ(comparison.files[0].shown.back().line, 14);
    EXPECT_NE(Report(comparison).find("  10 lines differ, the first 5 of them:\n"), std::string::npos);
}

// A span file of several megabytes reaches the comparison in many pieces
// cut anywhere, and is read back a buffer at a time.
TEST_F(ReferenceComparisonTest, AFileOfManyBuffersAgreesAndOneLineDeepInsideIsFound)
{
    // A triangle 800 wide and 400 high covers about 160,000 pixels. Each takes a line of more than
    // 30 bytes in koncni.out, which brings the file past 4 MiB. The vertices are numbered from 1.
    g_vertex[1] = {400, 0, 0};
    g_vertex[2] = {0, 400, 0};
    g_vertex[3] = {800, 400, 0};
    g_light = {400, 200, 300};
    RunBothCommands();
    // Guards the premise of the test: with a smaller file the rest could pass without many buffers
    // ever being filled.
    ASSERT_GT(fs::file_size("koncni.out"), 4u << 20);
    EXPECT_TRUE(CompareWithReference(".", 0.0).AllAgree());

    // There is one line for each span pixel, so this count is also the number of the file's last
    // line.
    const std::int32_t last = g_spanCount;
    std::string spans = ReadFileText("koncni.out");
    // The line before the last lies behind nearly all of the file, so its number comes out right
    // only if the count of lines survives every buffer border before it.
    spans = WithLine(spans, last - 1, "changed");
    WriteText("koncni.out", spans);
    const ReferenceComparison comparison = CompareWithReference(".", 0.0);
    EXPECT_EQ(comparison.files[3].differentLines, 1);
    ASSERT_EQ(comparison.files[3].shown.size(), 1u);
    EXPECT_EQ(comparison.files[3].shown[0].line, last - 1);
}

// One vertex at y = 1,000,000 makes the scene far too tall. The commands are not run here, so the
// refusal has to come from the scene alone and not from anything read.
TEST_F(ReferenceComparisonTest, ASceneBeyondTheWorkBoundIsRefusedBeforeAnyFile)
{
    g_vertex[1] = {0, 0, 0};
    g_vertex[2] = {10, 1e6, 0};
    g_vertex[3] = {20, 0, 0};
    const ReferenceComparison comparison = CompareWithReference(".", 0.0);
    ASSERT_TRUE(comparison.refusal.has_value());
    EXPECT_EQ(comparison.compared, 0);
    // Nothing was compared, and that must not pass for agreement. The summary still names the
    // files, as not compared.
    EXPECT_FALSE(comparison.AllAgree());
    EXPECT_NE(LastLine(Report(comparison)).find("Tintrax.out: not compared"), std::string::npos);
}

}  // namespace

namespace {

// Puts the line in front of line `before`, counted from 1, and adds the line end itself. That line
// and those after it move down by one.
std::string InsertedLine(std::string text, int before, const std::string& line)
{
    std::size_t at = 0;
    for (int i = 1; i < before; ++i)
        at = text.find('\n', at) + 1;
    return text.insert(at, line + "\n");
}

// Erases the line together with its '\n', unlike WithLine, so no empty line stays behind and the
// lines after it move up by one.
std::string DroppedLine(std::string text, int number)
{
    std::size_t at = 0;
    for (int i = 1; i < number; ++i)
        at = text.find('\n', at) + 1;
    return text.erase(at, text.find('\n', at) + 1 - at);
}

// Calls change once for each line, in order, without the '\n', and puts the line end back
// afterwards. The text must end in '\n', since the next start is taken from the line end just
// found.
std::string EveryLine(const std::string& text, const std::function<std::string(const std::string&)>& change)
{
    std::string changed;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        changed += change(text.substr(start, end - start)) + "\n";
        start = end + 1;
    }
    return changed;
}

// Gives the file's place in kStageFileNames, which is also its place in
// ReferenceComparison::files. The name must be in the list; for another one the result is the
// list's size, which is no valid index.
std::size_t FileIndex(const std::string& name)
{
    return static_cast<std::size_t>(
        std::find(kStageFileNames.begin(), kStageFileNames.end(), name) - kStageFileNames.begin());
}

// An edit that moves lines, with the counts it should give. firstLine is counted in the changed
// file, not in the reference.
struct LineShiftCase {
    const char* name;
    const char* file;
    std::function<std::string(const std::string&)> change;
    std::int64_t inserted, dropped, differing, firstLine;
    const char* reportHolds;
};

const LineShiftCase kLineShiftCases[] = {
    {"AHeaderLine", "koncni.out", [](const std::string& text) { return InsertedLine(text, 1, "x y intensity"); }, 1,
        0, 0, 1, "  koncni.out:1: an extra line before the reference's first: a line the reference does not have"},
    {"ADroppedLine", "Tintrax.out", [](const std::string& text) { return DroppedLine(text, 40); }, 0, 1, 0, 40,
        "  Tintrax.out:40: the reference's line 40 (outline point 40, on edge 1, row 139) is missing from the file"},
    {"AnInsertedLineThenAWrongOne", "test.out",
        [](const std::string& text) {
            return WithLine(InsertedLine(text, 10, "extra"), 101, " x = 1, y = 150, z = 0, StRobu = 1 ");
        },
        1, 0, 1, 10, "  test.out:101: the reference's line 100 (the left point of row 150): x differs"},
    {"TwoDroppedLinesAtOnce", "koncni.out",
        [](const std::string& text) { return DroppedLine(DroppedLine(text, 500), 500); }, 0, 2, 0, 500,
        "koncni.out:500: the reference's line 501 (span pixel 501"},
};

class LineShiftCases : public BuiltInScene, public testing::WithParamInterface<LineShiftCase> {};

// A comparison by line number alone would find nearly every line after the shift different. The
// exact counts show that the lines are matched up again after an insertion or a gap.
TEST_P(LineShiftCases, AreToldAsSuchAndTheLinesAfterAreComparedWithTheirCounterparts)
{
    const LineShiftCase& c = GetParam();
    RunBothCommands();
    WriteText(c.file, c.change(ReadFileText(c.file)));

    const ReferenceComparison comparison = CompareWithReference(".", 0.0);
    const FileComparison& file = comparison.files[FileIndex(c.file)];
    EXPECT_EQ(file.outcome, FileComparison::Outcome::Differs);
    EXPECT_EQ(file.insertedLines, c.inserted);
    EXPECT_EQ(file.droppedLines, c.dropped);
    EXPECT_EQ(file.differentLines, c.differing);
    EXPECT_EQ(file.firstDifferentLine, c.firstLine);
    // A line inserted or dropped further up must not be counted a second time as extra or missing
    // at the end.
    EXPECT_EQ(file.extraLines + file.missingLines, 0);
    EXPECT_NE(Report(comparison).find(c.reportHolds), std::string::npos) << Report(comparison);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LineShiftCases, testing::ValuesIn(kLineShiftCases),
    [](const testing::TestParamInfo<LineShiftCase>& each) { return std::string(each.param.name); });

// The first `count` lines changed, the others kept.
std::string FirstLines(const std::string& text, int count, const std::function<std::string(const std::string&)>& change)
{
    // Lives outside the lambda and is captured by reference, so it counts on from line to line.
    // This relies on EveryLine calling the change exactly once for each line and in order.
    int number = 0;
    return EveryLine(text, [&](const std::string& line) { return ++number <= count ? change(line) : line; });
}

// Every line that differs only in its format counts alike, whatever set it
// apart: its blanks, its printing, a "\r", a byte-order mark, a missing end.
struct FormatCase {
    const char* name;
    const char* file;
    std::function<std::string(const std::string&)> change;
    FileComparison::Outcome outcome;
    // formatOnly is a part of differing, not an addition to it: in the row FormatAndAWrongNumber
    // all 300 lines differ, and 299 of them in format only.
    std::int64_t differing, formatOnly, firstLine;
    const char* reportHolds;
};

const FormatCase kFormatCases[] = {
    {"NoTrailingBlanks", "test.out",
        [](const std::string& text) {
            // Lines of test.out end in a single blank, so cutting one character removes the
            // trailing blanks entirely.
            return EveryLine(text, [](const std::string& line) { return line.substr(0, line.size() - 1); });
        },
        FileComparison::Outcome::FormatOnly, 300, 300, 1, "  every line lacks its trailing blanks\n"},
    {"AByteOrderMark", "Tintrax.out", [](const std::string& text) { return "\xEF\xBB\xBF" + text; },
        FileComparison::Outcome::FormatOnly, 1, 1, 1,
        "  the file starts with a byte-order mark\n  1 line differs only in its format\n"},
    {"CrlfLineEnds", "int1.out", WithCrlf, FileComparison::Outcome::FormatOnly, 6, 6, 1,
        "int1.out: the numbers agree, only the format differs (6 lines expected)"},
    {"CrlfOnOneLine", "Tintrax.out", [](const std::string& text) { return WithLine(text, 3, "298, 102 \r"); },
        FileComparison::Outcome::FormatOnly, 1, 1, 3,
        "  line 3 ends in \"\\r\\n\" instead of \"\\n\"; the lines are compared"},
    {"AByteOrderMarkAndCrlf", "int1.out", [](const std::string& text) { return "\xEF\xBB\xBF" + WithCrlf(text); },
        FileComparison::Outcome::FormatOnly, 6, 6, 1, "  6 lines differ only in their format\n"},
    {"NoLineEndAtTheEnd", "test.out", [](const std::string& text) { return text.substr(0, text.size() - 1); },
        FileComparison::Outcome::FormatOnly, 1, 1, 300, "  the last line has no line end\n"},
    {"ManyLinesWithoutTheirTrailingBlanks", "koncni.out",
        [](const std::string& text) {
            // Lines of koncni.out end in three blanks, hence the 3.
            return FirstLines(text, 2253, [](const std::string& line) { return line.substr(0, line.size() - 3); });
        },
        FileComparison::Outcome::FormatOnly, 2253, 2253, 1,
        "  2,253 lines lack their trailing blanks, the first is line 1\n"
        "  2,253 lines differ only in their format, for example:\n"},
    {"ExponentPrinting", "koncni.out",
        [](const std::string& text) { return WithLine(text, 1, " \t 1 \t 299 \t  101 \t 3.02057e-01   "); },
        FileComparison::Outcome::FormatOnly, 1, 1, 1, "  line 1 prints a number another way, with the same value\n"},
    {"BlanksForTabs", "koncni.out",
        [](const std::string& text) { return WithLine(text, 2, "   2   301    101   0.297337   "); },
        FileComparison::Outcome::FormatOnly, 1, 1, 2, "  line 2 has other blanks or tabs between its numbers\n"},
    {"CommaDecimalPoint", "koncni.out",
        [](const std::string& text) { return WithLine(text, 1034, " \t 1034 \t 277 \t  132 \t 0,412646   "); },
        FileComparison::Outcome::FormatOnly, 1, 1, 1034, "  line 1,034 has a comma for a decimal point\n"},
    {"FormatAndAWrongNumber", "test.out",
        [](const std::string& text) { return WithLine(WithCrlf(text), 2, " x = 1, y = 101, z = 0, StRobu = 1 "); },
        FileComparison::Outcome::Differs, 300, 299, 1,
        "test.out:2: line 2 (the left point of row 101): x differs: 299 expected, 1 found"},
};

class FormatCases : public BuiltInScene, public testing::WithParamInterface<FormatCase> {};

TEST_P(FormatCases, AreToldOncePerFileAndTheNumbersJudgedApart)
{
    const FormatCase& c = GetParam();
    RunBothCommands();
    WriteText(c.file, c.change(ReadFileText(c.file)));

    const ReferenceComparison comparison = CompareWithReference(".", 0.0);
    const FileComparison& file = comparison.files[FileIndex(c.file)];
    EXPECT_EQ(file.outcome, c.outcome);
    EXPECT_EQ(file.differentLines, c.differing);
    EXPECT_EQ(file.formatOnlyLines, c.formatOnly);
    EXPECT_EQ(file.firstDifferentLine, c.firstLine);
    // A difference in format alone still keeps AllAgree false; only AgreesSettingFormatAside
    // forgives it. The other three files are untouched, so the changed one alone decides both
    // answers.
    EXPECT_FALSE(comparison.AllAgree());
    EXPECT_EQ(comparison.AgreesSettingFormatAside(), c.outcome == FileComparison::Outcome::FormatOnly);
    EXPECT_NE(Report(comparison).find(c.reportHolds), std::string::npos) << Report(comparison);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FormatCases, testing::ValuesIn(kFormatCases),
    [](const testing::TestParamInfo<FormatCase>& each) { return std::string(each.param.name); });

TEST_F(ReferenceComparisonTest, SwappedCoordinatesAndReorderedPixelsAreNamed)
{
    StoreBuiltInInput();
    RunBothCommands();
    WriteText("Tintrax.out", EveryLine(ReadFileText("Tintrax.out"), [](const std::string& line) {
        // For "300, 100 " the comma is at 3 and the size is 9, so the second number starts at 5
        // and is 9 - 3 - 3 = 3 characters long. The result is "100, 300 ", with the blank at the
        // end kept so that nothing but the order changes.
        const std::size_t comma = line.find(", ");
        return line.substr(comma + 2, line.size() - comma - 3) + ", " + line.substr(0, comma) + " ";
    }));
    std::string spans = ReadFileText("koncni.out");
    std::vector<std::string> lines;
    // Each piece keeps its '\n', so the reversed pieces can be joined again without adding line
    // ends.
    for (std::size_t start = 0; start < spans.size(); start = spans.find('\n', start) + 1)
        lines.push_back(spans.substr(start, spans.find('\n', start) + 1 - start));
    std::reverse(lines.begin(), lines.end());
    spans.clear();
    for (const std::string& line : lines)
        spans += line;
    WriteText("koncni.out", spans);

    const ReferenceComparison comparison = CompareWithReference(".", 0.0);
    EXPECT_EQ(comparison.files[0].wholeFile, "x and y swapped in every line that differs");
    // Ends the test if no line is shown, because shown[0] is read next.
    ASSERT_FALSE(comparison.files[0].shown.empty());
    EXPECT_EQ(comparison.files[0].shown[0].difference.what, "x and y swapped: 300 and 100 expected, in the other order");
    EXPECT_EQ(comparison.files[3].wholeFile, "the same pixels in another order");
    EXPECT_NE(Report(comparison).find("  all in all: the same pixels in another order\n"), std::string::npos);
}

// A student's file far past the reference is not read to its end: a sparse
// file of a tebibyte is judged by its size, and a file of endless extra
// lines is read only a little past the reference's length.
TEST_F(ReferenceComparisonTest, AFileFarLongerThanTheReferenceIsNotReadToItsEnd)
{
    StoreBuiltInInput();
    RunBothCommands();
    // Stretches the real file to 1,099,511,627,776 bytes. Its beginning is still correct, so it is
    // the size that has to give it away.
    std::filesystem::resize_file("koncni.out", std::uintmax_t{1} << 40);
    const std::string outline = ReadFileText("Tintrax.out");
    std::string extra = outline;
    // Past what the reading allows, but not so far that the size alone tells.
    while (extra.size() < (std::size_t{11} << 20) / 10)
        extra += "0, 0 \n";
    WriteText("Tintrax.out", extra);

    const ReferenceComparison comparison = CompareWithReference(".", 0.0);
    const FileComparison& spans = comparison.files[3];
    EXPECT_EQ(spans.outcome, FileComparison::Outcome::Differs);
    EXPECT_FALSE(spans.readInFull);
    // Zero bytes read proves that the size alone settled it, before any of the content was looked
    // at.
    EXPECT_EQ(spans.bytesRead, 0);
    const FileComparison& lines = comparison.files[0];
    EXPECT_EQ(lines.outcome, FileComparison::Outcome::Differs);
    EXPECT_FALSE(lines.readInFull);
    // The outline takes some 3 KB, so this bound is a little over 1 MiB, while the file written
    // above holds at least 1,153,433 bytes. Staying under the bound therefore shows that reading
    // stopped early.
    EXPECT_LE(lines.bytesRead, 2 * static_cast<std::int64_t>(outline.size()) + (std::int64_t{1} << 20));
    EXPECT_GT(lines.extraLines, 0);
    const std::string report = Report(comparison);
    EXPECT_NE(report.find("  not read: the file holds 1,099,511,627,776 bytes, far more than the reference can"),
        std::string::npos) << report;
    EXPECT_NE(report.find("  read as far as byte "), std::string::npos) << report;
    // The lines past the stopping point were not counted, so the summary may give only a lower
    // bound.
    EXPECT_NE(LastLine(report).find("Tintrax.out: at least "), std::string::npos) << report;
}

// A stage file that is a symbolic link could point at any file the teacher
// may read, and the report would quote it: it is not followed. The folder
// the teacher names is followed.
TEST_F(ReferenceComparisonTest, AStageFileThatIsASymbolicLinkIsNotReadButAFolderLinkIsFollowed)
{
    StoreBuiltInInput();
    RunBothCommands();
    fs::create_directory("linked");
    for (const char* file : kStageFileNames)
        fs::copy_file(file, fs::path("linked") / file);
    // The link replaces a true copy and points at a correct int1.out, so following it would give
    // agreement; the outcome SymbolicLink shows that it was not opened. The target is relative to
    // the folder holding the link, hence the "../".
    fs::remove("linked/int1.out");
    fs::create_symlink("../int1.out", "linked/int1.out");
    fs::create_directory_symlink(".", "here");

    const ReferenceComparison comparison = CompareWithReference("linked", 0.0);
    EXPECT_EQ(comparison.files[1].outcome, FileComparison::Outcome::SymbolicLink);
    EXPECT_EQ(comparison.files[1].bytesRead, 0);
    EXPECT_NE(Report(comparison).find("int1.out: a symbolic link, not the file itself; it was not read\n"),
        std::string::npos) << Report(comparison);
    // "here" leads back to the working folder, where the four stage files are plain files.
    EXPECT_TRUE(CompareWithReference("here", 0.0).AllAgree());
}

// A line longer than the reader's buffer is quoted with the bytes the file
// holds at its start, not with what the reader read after it.
TEST_F(ReferenceComparisonTest, ALineLongerThanAMebibyteIsQuotedAsTheFileHoldsIt)
{
    StoreBuiltInInput();
    RunBothCommands();
    const std::string longLine = " \t 1 \t 299 \t  101 \t " + std::string(std::size_t{2} << 20, 'a');
    WriteText("koncni.out", WithLine(ReadFileText("koncni.out"), 1, longLine));

    const ReferenceComparison comparison = CompareWithReference(".", 0.0);
    const FileComparison& file = comparison.files[3];
    EXPECT_EQ(file.differentLines, 1);
    ASSERT_EQ(file.shown.size(), 1u);
    EXPECT_EQ(file.shown[0].found, longLine.substr(0, kShownLineLength));
    // The line's full length is not known when reading stops, so the length recorded is what one
    // buffer holds; the report words it as "at least".
    EXPECT_EQ(file.shown[0].foundLength, static_cast<std::int64_t>(kReadBufferSize));
    EXPECT_NE(Report(comparison).find("    found:    \" \\t 1 \\t 299 \\t  101 \\t aaaa"), std::string::npos)
        << Report(comparison);
    // Reading stopped inside the long line, so the lines after it were not
    // read: the report must not say that the file ends there.
    EXPECT_FALSE(file.readInFull);
    EXPECT_EQ(Report(comparison).find("the file ends after line"), std::string::npos) << Report(comparison);
    EXPECT_NE(Report(comparison).find("koncni.out:2: 22,498 lines not compared: reading stopped after line 1; the first is "),
        std::string::npos) << Report(comparison);
    EXPECT_NE(Report(comparison).find("aaaa...\" (at least 1048576 bytes)\n"), std::string::npos) << Report(comparison);
}

}  // namespace
