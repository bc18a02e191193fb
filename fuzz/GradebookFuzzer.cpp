// libFuzzer's entry point for the writers a class's grades go out through:
// the CSV and JSON gradebooks and the HTML page. The input is taken apart
// into a class of folders whose names, notes and differing lines are the
// fuzzer's bytes. Every text must come out in its shape: the CSV records
// all of the header's width, the JSON strict, no byte of any input turned
// into markup in the page, and two different names never written alike.
#include "fuzz/ByteReader.h"
#include "fuzz/CsvRecords.h"
#include "fuzz/Require.h"
#include "fuzz/StrictJson.h"
#include "reports/ClassReport.h"
#include "reports/Gradebook.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

using namespace grading;
using namespace reports;

namespace {

// A string of up to `most` bytes: a length byte, then the bytes.
std::string NextText(ByteReader& bytes, std::size_t most)
{
    const std::size_t length = std::min<std::size_t>(bytes.NextByte(), most);
    std::string text;
    for (std::size_t i = 0; i < length && !bytes.AtEnd(); ++i)
        text += static_cast<char>(bytes.NextByte());
    return text;
}

FileComparison NextFile(ByteReader& bytes, const char* name)
{
    FileComparison file;
    file.fileName = name;
    file.outcome = static_cast<FileComparison::Outcome>(bytes.NextByte() % 7);
    file.foundAs = NextText(bytes, 40);
    file.differentLines = bytes.NextByte();
    file.missingLines = bytes.NextByte() % 4;
    file.extraLines = bytes.NextByte() % 4;
    file.firstDifferentLine = bytes.NextByte();
    file.wholeFile = NextText(bytes, 40);
    if (bytes.NextByte() % 2 == 1)
        file.formatDifferences.push_back(NextText(bytes, 40));
    const int shown = bytes.NextByte() % 3;
    for (int i = 0; i < shown; ++i) {
        DifferentLine line;
        line.kind = static_cast<DifferentLine::Kind>(bytes.NextByte() % 3);
        line.line = bytes.NextByte();
        line.meaning = NextText(bytes, 40);
        line.expected = NextText(bytes, 60);
        line.found = NextText(bytes, 60);
        line.difference.what = NextText(bytes, 40);
        file.shown.push_back(std::move(line));
    }
    return file;
}

FolderGrade NextFolder(ByteReader& bytes)
{
    FolderGrade folder;
    folder.folder = NextText(bytes, 80);
    folder.verdict = static_cast<FolderVerdict>(bytes.NextByte() % 5);
    const int accidents = bytes.NextByte() % 4;
    for (int i = 0; i < accidents; ++i) {
        const auto kind = static_cast<SubmissionAccident>(bytes.NextByte() % 12);
        folder.accidents.push_back({kind, NextText(bytes, 60), bytes.NextByte() % 3 == 0 ? bytes.NextByte() : 0});
    }
    const char* names[] = {"Tintrax.out", "int1.out", "test.out", "koncni.out"};
    for (std::size_t i = 0; i < folder.comparison.files.size(); ++i)
        folder.comparison.files[i] = NextFile(bytes, names[i]);
    folder.comparison.compared = bytes.NextByte() % 5;
    return folder;
}

// The page's row of a folder, every text of it the folder's own.
FolderReport RowOf(const FolderGrade& grade)
{
    FolderReport row;
    row.folder = grade.folder;
    row.student = grade.folder;
    row.agrees = grade.verdict == FolderVerdict::Agrees;
    row.verdict = FolderVerdictWord(grade.verdict);
    for (const AccidentNote& accident : grade.accidents) {
        row.notes.push_back(accident.detail);
        row.diagnoses.push_back({std::string(AccidentWord(accident.kind)), accident.detail});
    }
    for (const FileComparison& file : grade.comparison.files) {
        ReportFile reported;
        reported.name = file.fileName;
        reported.verdict = FileVerdictWord(file);
        reported.differentLines = file.differentLines;
        reported.missingLines = file.missingLines;
        reported.extraLines = file.extraLines;
        reported.formatProblems = file.formatDifferences;
        reported.cause = file.wholeFile;
        for (const DifferentLine& line : file.shown)
            reported.firstDifferences.push_back(
                {line.line, line.foundLine, line.meaning, line.difference.what, line.expected, line.found});
        row.files.push_back(std::move(reported));
    }
    return row;
}

ClassReport PageOf(const ClassGrade& grade, const std::string& comparedWith)
{
    ClassReport page{comparedWith, {}};
    for (const FolderGrade& folder : grade.folders)
        page.folders.push_back(RowOf(folder));
    return page;
}

// Every text of the page replaced by a plain word of its own ("t0", "t1",
// the same word for the same text), or left empty: the same rows, the same
// elements (the page groups equal texts), none of the fuzzer's bytes.
ClassReport Neutral(ClassReport page)
{
    std::map<std::string, std::string> words;
    const auto neutral = [&words](std::string& text) {
        if (text.empty())
            return;
        const auto [at, added] = words.try_emplace(text, "t" + std::to_string(words.size()));
        text = at->second;
    };
    neutral(page.comparedWith);
    for (FolderReport& row : page.folders) {
        neutral(row.folder);
        neutral(row.student);
        std::for_each(row.notes.begin(), row.notes.end(), neutral);
        for (ReportDiagnosis& diagnosis : row.diagnoses)
            neutral(diagnosis.sentence);
        for (ReportFile& file : row.files) {
            std::for_each(file.formatProblems.begin(), file.formatProblems.end(), neutral);
            neutral(file.cause);
            for (ReportDifference& line : file.firstDifferences) {
                neutral(line.meaning);
                neutral(line.what);
                neutral(line.expected);
                neutral(line.found);
            }
        }
    }
    return page;
}

std::size_t CountOf(const std::string& text, char c)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

void RequireCsvShape(const std::string& csv, std::size_t folders)
{
    Require(IsValidUtf8(csv), "the CSV is UTF-8");
    const auto records = StrictCsvRecords(csv);
    Require(records.has_value(), "the CSV follows RFC 4180");
    Require(records->size() >= folders + 1, "the CSV has a header and a record per folder");
    for (const CsvRecord& record : *records)
        Require(record.size() == records->front().size(), "every CSV record is as wide as the header");
}

void RequireNoMarkup(const ClassReport& page)
{
    const std::string html = ClassReportPage(page);
    const std::string neutral = ClassReportPage(Neutral(page));
    for (const char c : {'<', '>', '"', '\''})
        Require(CountOf(html, c) == CountOf(neutral, c), "no text of a folder becomes markup in the page");
}

// Two grades that differ only in the first folder's name.
void RequireNamesApart(ClassGrade grade, const std::string& otherName)
{
    if (grade.folders.empty() || grade.folders[0].folder == otherName)
        return;
    ClassGrade other = grade;
    other.folders[0].folder = otherName;
    Require(GradebookCsv(grade) != GradebookCsv(other), "two names are two CSV records");
    Require(GradebookJson(grade) != GradebookJson(other), "two names are two JSON records");
    Require(ClassReportPage(PageOf(grade, "")) != ClassReportPage(PageOf(other, "")), "two names are two rows");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ByteReader bytes(data, size);
    ClassGrade grade;
    grade.setting.scene = NextText(bytes, 60);
    grade.setting.tolerance = bytes.NextByte() / 1000.0;
    grade.setting.ignoreFormat = bytes.NextByte() % 2 == 1;
    const std::size_t folders = 1 + bytes.NextByte() % 3;
    for (std::size_t i = 0; i < folders; ++i)
        grade.folders.push_back(NextFolder(bytes));
    const std::string otherName = NextText(bytes, 80);

    RequireCsvShape(GradebookCsv(grade), grade.folders.size());
    Require(IsStrictJson(GradebookJson(grade)), "the JSON is strict JSON");
    RequireNoMarkup(PageOf(grade, grade.setting.scene));
    RequireNamesApart(grade, otherName);
    return 0;
}
