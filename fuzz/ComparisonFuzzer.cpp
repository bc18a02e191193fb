// libFuzzer's entry point for a student's stage file: the input's first
// byte picks which of the four files it stands for and the tolerance, the
// rest is the file. It is compared with a small scene's reference twice,
// as one folder (the text compared as it forms) and as one of a class (the
// text held and compared on several cores), and both must tell the same.
// The comparison must also keep its own counts consistent and never read
// more of the file than it says.
#include "core/files/StageFileNames.h"
#include "core/stages/Scene.h"
#include "core/stages/SceneReset.h"
#include "fuzz/Require.h"
#include "fuzz/SmallScene.h"
#include "grading/FoundFileReader.h"
#include "grading/ReferenceComparison.h"
#include "grading/SubmissionFolder.h"
#include "reports/ComparisonReport.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <algorithm>

#include <sys/stat.h>

using namespace core;
using namespace grading;
using namespace reports;

namespace {

void WriteStudentFile(const std::string& folder, const char* name, std::string_view text)
{
    mkdir(folder.c_str(), 0700);
    std::ofstream(PathIn(folder, name), std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The file an input stands for. With the first byte's top bit set, one of
// its bytes is repeated about a mebibyte in its place, so that a
// short input reaches what only long files reach: a line longer than the
// reader's buffer and a file read no further than its bound.
std::string StudentFileOf(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if ((data[0] & 0x80) == 0 || text.size() < 3)
        return text;
    // Two bytes say where and how long; the rest is the file.
    const std::string body = text.substr(2);
    const std::size_t at = static_cast<std::uint8_t>(text[0]) % body.size();
    // From just short of the reader's buffer to 64 KiB past it: both sides
    // of the long-line path and of the small scene's reading bound. Longer
    // lines reach nothing new and cost every comparison of them more.
    const std::size_t length = kReadBufferSize - 64 + static_cast<std::uint8_t>(text[1]) * std::size_t{256};
    return body.substr(0, at).append(length, body[at]).append(body.substr(at + 1));
}

void RequireConsistent(const FileComparison& file, std::size_t size, std::size_t shownAtMost)
{
    Require(file.differentLines + file.droppedLines + file.missingLines <= file.expectedLines,
        "every expected line is settled once");
    Require(file.formatOnlyLines <= file.differentLines, "format-only lines are differing lines");
    Require(file.shown.size() <= shownAtMost, "no more lines are shown than asked");
    Require(file.bytesRead <= static_cast<std::int64_t>(size), "no more is read than the file holds");
    if (file.outcome == FileComparison::Outcome::Agrees)
        Require(file.differentLines + file.insertedLines + file.droppedLines + file.extraLines + file.missingLines == 0
                && file.crlfLines == 0 && !file.byteOrderMark,
            "an agreeing file has no difference");
}

bool SameCounts(const FileComparison& a, const FileComparison& b)
{
    return a.outcome == b.outcome && a.differentLines == b.differentLines && a.formatOnlyLines == b.formatOnlyLines
        && a.insertedLines == b.insertedLines && a.droppedLines == b.droppedLines && a.extraLines == b.extraLines
        && a.missingLines == b.missingLines && a.firstDifferentLine == b.firstDifferentLine
        && a.shown.size() == b.shown.size() && a.wholeFile == b.wholeFile;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t index = data[0] % 4;
    ComparisonSetting setting;
    setting.tolerance = (data[0] / 4) % 2 == 0 ? 0.0 : 0.001;
    setting.shownDifferences = 1 + (data[0] / 8) % 5;
    const std::string studentFile = StudentFileOf(data, size);
    size = studentFile.size() + 1;
    WriteStudentFile("student", kStageFileNames[index], studentFile);

    StoreSmallScene();
    const ReferenceComparison alone = CompareWithReference("student", setting);
    Require(alone.compared == 4, "the small scene is never refused");
    const FileComparison& file = alone.files[index];
    RequireConsistent(file, size - 1, setting.shownDifferences);
    std::ostringstream report;
    WriteComparisonReport(report, alone);
    Require(report.str().ends_with(ComparisonSummary(alone) + "\n"), "the summary comes last");

    StoreSmallScene();
    const SubmissionFiles submission = ScanSubmission("student");
    const std::vector<ReferenceComparison> inClass =
        CompareFoldersWithReference({submission, submission}, setting);
    for (const ReferenceComparison& each : inClass)
        Require(SameCounts(each.files[index], file), "a class's comparison tells what one folder's tells");
    std::remove(PathIn("student", kStageFileNames[index]).c_str());
    return 0;
}
