// The gradebook files: a folder name with a comma, a quote, a line end and
// a byte that is not UTF-8 reaches the CSV and the JSON whole and valid,
// and one with what a terminal obeys reaches them spelled out.
#include "reports/Gradebook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace grading;
using namespace reports;

namespace {

ClassGrade OneFolder(const std::string& name)
{
    ClassGrade grade;
    FolderGrade folder;
    folder.folder = name;
    folder.verdict = FolderVerdict::Agrees;
    for (FileComparison& file : folder.comparison.files)
        file.fileName = "x.out";
    grade.folders.push_back(folder);
    return grade;
}

TEST(Gradebook, AnAwkwardFolderNameIsQuotedAndMadeValidUtf8)
{
    const ClassGrade grade = OneFolder("a,\"b\"\n\xff\xc4\x8d");
    const std::string csv = GradebookCsv(grade);
    const std::string record = csv.substr(csv.find("\r\n") + 2);
    EXPECT_TRUE(record.starts_with("\"a,\"\"b\"\"\n\\xff\xc4\x8d\",agrees,,agrees,0,0,0,0,")) << record;
    EXPECT_TRUE(record.ends_with(",0\r\n"));
    EXPECT_NE(GradebookJson(grade).find("{\"folder\": \"a,\\\"b\\\"\\n\\\\xff\xc4\x8d\", \"verdict\": \"agrees\""),
        std::string::npos)
        << GradebookJson(grade);
}

// Two files under another case are one kind of accident: a grading script
// counting a word finds it once. The JSON keeps each with its detail.
TEST(Gradebook, EachAccidentWordIsWrittenOnceAndEachDetailInTheJson)
{
    ClassGrade grade = OneFolder("bob");
    grade.folders[0].accidents = {{SubmissionAccident::OtherCase, "TINTRAX.OUT"},
        {SubmissionAccident::OtherCase, "Koncni.out"}, {SubmissionAccident::ExtraFiles, "notes.txt"}};
    const std::string csv = GradebookCsv(grade);
    EXPECT_TRUE(csv.substr(csv.find("\r\n") + 2).starts_with("bob,agrees,other-case extra-files,agrees,")) << csv;
    const std::string json = GradebookJson(grade);
    EXPECT_NE(json.find("\"detail\": \"TINTRAX.OUT\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"detail\": \"Koncni.out\""), std::string::npos) << json;
}

// A folder named to steer a terminal cannot do it through "--csv -" or
// "--json -": the escape and the bell, a C1 control, a bidirectional
// override and a byte-order mark are all spelled out.
TEST(Gradebook, WhatATerminalWouldObeyIsSpelledOutInBoth)
{
    const ClassGrade grade = OneFolder("e\x1b]0;X\x07\xc2\x9b\xe2\x80\xae\xef\xbb\xbf");
    const std::string csv = GradebookCsv(grade);
    const std::string record = csv.substr(csv.find("\r\n") + 2);
    EXPECT_TRUE(record.starts_with("e\\x1b]0;X\\x07\\u009b\\u202e\\ufeff,agrees,")) << record;
    EXPECT_NE(GradebookJson(grade).find("{\"folder\": \"e\\u001b]0;X\\u0007\\\\u009b\\\\u202e\\\\ufeff\", "),
        std::string::npos)
        << GradebookJson(grade);
}

}  // namespace

namespace {

// The record of the first folder, after the header.
std::string FirstRecord(const std::string& csv)
{
    const std::size_t start = csv.find("\r\n") + 2;
    return csv.substr(start, csv.find("\r\n", start) - start);
}

// Different folders that look alike when shown as they are come out
// different in both gradebooks: a byte and its spelled-out form, a real
// override and its spelling, and names with an invisible character.
TEST(Gradebook, LookAlikeNamesStayApartInBoth)
{
    const std::pair<std::string, std::string> pairs[] = {
        {"\\xff", "\xff"},
        {"\\u202e", "\xe2\x80\xae"},
        {"alice", "ali\xe2\x80\x8b" "ce"},
        {"alice", "ali\xc2\xad" "ce"},
        {"alice", "alice\xe2\x81\xa0"},
        {"alice", "ali\xe2\x80\xa8" "ce"},
        {"alice", "alice\xf3\xa0\x81\x81"},
    };
    for (const auto& [first, second] : pairs) {
        EXPECT_NE(FirstRecord(GradebookCsv(OneFolder(first))), FirstRecord(GradebookCsv(OneFolder(second)))) << first;
        EXPECT_NE(GradebookJson(OneFolder(first)), GradebookJson(OneFolder(second))) << first;
    }
    EXPECT_TRUE(FirstRecord(GradebookCsv(OneFolder("\\xff"))).starts_with("\\\\xff,"));
    EXPECT_TRUE(FirstRecord(GradebookCsv(OneFolder("ali\xe2\x80\x8b" "ce"))).starts_with("ali\\u200bce,"));
}

// A cell that a spreadsheet would run as a formula gets a single quote
// before it and is quoted, as the OWASP advice on CSV injection has it.
TEST(Gradebook, CellsThatASpreadsheetWouldRunAreGuarded)
{
    const struct {
        const char* what;
        std::string name;
        std::string field;
    } cases[] = {
        {"a link formula", "=HYPERLINK(\"http://x\",B2)", "\"'=HYPERLINK(\"\"http://x\"\",B2)\""},
        {"plus", "+1+1", "\"'+1+1\""},
        {"minus", "-2+3", "\"'-2+3\""},
        {"at", "@SUM(A1)", "\"'@SUM(A1)\""},
        {"a tab", "\tx", "\"'\tx\""},
        {"a carriage return", "\rx", "\"'\rx\""},
        {"a full-width equals sign", "\xEF\xBC\x9D" "1", "\"'\xEF\xBC\x9D" "1\""},
        {"an equals sign inside", "a=b", "a=b"},
        {"a plain name", "alice", "alice"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(FirstRecord(GradebookCsv(OneFolder(c.name))).starts_with(c.field + ",")) << c.what << ": "
            << FirstRecord(GradebookCsv(OneFolder(c.name)));
}

FileComparison::Outcome Outcome(char letter)
{
    switch (letter) {
    case 'a':
        return FileComparison::Outcome::Agrees;
    case 'f':
        return FileComparison::Outcome::FormatOnly;
    case 'm':
        return FileComparison::Outcome::Missing;
    default:
        return FileComparison::Outcome::Differs;
    }
}

// The score counts the files that agree, a format-only one with
// --ignore-format, each by its --points.
TEST(Gradebook, TheScoreCountsAgreeingFilesByTheirPoints)
{
    const struct {
        const char* what;
        const char* outcomes;  // a: agrees, f: format-only, d: differs, m: missing
        bool ignoreFormat;
        std::array<double, 4> points;
        double score;
    } cases[] = {
        {"all agree", "aaaa", false, {1, 1, 1, 1}, 4},
        {"format-only is not agreeing", "afaa", false, {1, 1, 1, 1}, 3},
        {"format-only counts with --ignore-format", "afaa", true, {1, 1, 1, 1}, 4},
        {"weighted", "aaad", false, {1, 1, 1, 2}, 3},
        {"weighted, the last agrees", "ddda", false, {0.5, 0.5, 1, 2}, 2},
        {"missing files score nothing", "mmmm", true, {1, 1, 1, 1}, 0},
    };
    for (const auto& c : cases) {
        FolderGrade folder;
        folder.verdict = FolderVerdict::Differs;
        for (std::size_t i = 0; i < 4; ++i)
            folder.comparison.files[i].outcome = Outcome(c.outcomes[i]);
        GradingSetting setting;
        setting.ignoreFormat = c.ignoreFormat;
        setting.points = c.points;
        EXPECT_EQ(FolderScore(folder, setting), c.score) << c.what;
    }
}

// The column a cell stands in, by the header's name.
std::string Cell(const std::string& csv, std::size_t record, const std::string& column)
{
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (quoted && c == '"' && i + 1 < csv.size() && csv[i + 1] == '"')
            records.back().back() += csv[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == ',')
            records.back().emplace_back();
        else if (!quoted && c == '\r' && csv[i + 1] == '\n') {
            ++i;
            records.emplace_back(1);
        } else
            records.back().back() += c;
    }
    const auto at = std::find(records[0].begin(), records[0].end(), column) - records[0].begin();
    return records.at(record).at(static_cast<std::size_t>(at));
}

// With a roster: a record per student in the roster's order, the ones
// who handed in nothing as "no-submission", the roster's columns carried
// (and guarded), then the folders that are not on it.
TEST(Gradebook, ARosterGivesARecordToEveryStudentOnIt)
{
    ClassGrade grade = OneFolder("class/bob/");
    grade.folders[0].student = "bob";
    FolderGrade zoe = grade.folders[0];
    zoe.folder = "zoe";
    zoe.student = "zoe";
    grade.folders.push_back(zoe);
    grade.roster = Roster{{"id", "email"}, {{"alice", {"17", "=cmd"}}, {"bob", {"18", "b@x.si"}}}};
    const std::string csv = GradebookCsv(grade);
    EXPECT_EQ(Cell(csv, 1, "student"), "alice");
    EXPECT_EQ(Cell(csv, 1, "verdict"), "no-submission");
    EXPECT_EQ(Cell(csv, 1, "folder"), "");
    EXPECT_EQ(Cell(csv, 1, "score"), "0");
    EXPECT_EQ(Cell(csv, 1, "email"), "'=cmd");
    EXPECT_EQ(Cell(csv, 2, "student"), "bob");
    EXPECT_EQ(Cell(csv, 2, "folder"), "class/bob/");
    EXPECT_EQ(Cell(csv, 2, "score"), "4");
    EXPECT_EQ(Cell(csv, 2, "id"), "18");
    EXPECT_EQ(Cell(csv, 3, "student"), "zoe");
    EXPECT_EQ(Cell(csv, 3, "id"), "");
    const std::string json = GradebookJson(grade);
    EXPECT_NE(json.find("\"verdict\": \"no-submission\", \"student\": \"alice\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"roster\": {\"id\": \"17\", \"email\": \"=cmd\"}"), std::string::npos) << json;
}

// The JSON names the built-in triangle, counts a missing file's lines as
// missing, and lists the lines missing and extra at the end among the
// differences.
TEST(Gradebook, TheJsonNamesTheSceneAndEveryKindOfDifference)
{
    ClassGrade grade = OneFolder("bob");
    FileComparison& missing = grade.folders[0].comparison.files[1];
    missing.outcome = FileComparison::Outcome::Missing;
    missing.expectedLines = 6;
    FileComparison& shortFile = grade.folders[0].comparison.files[3];
    shortFile.outcome = FileComparison::Outcome::Differs;
    shortFile.expectedLines = 10;
    shortFile.missingLines = 3;
    shortFile.firstMissingLine = "8, 9";
    const std::string json = GradebookJson(grade);
    EXPECT_TRUE(json.starts_with("{\"scene\": \"built-in\"")) << json;
    EXPECT_NE(json.find("\"verdict\": \"missing\", \"diagnoses\": [], \"differing\": 0, \"format_only\": 0, "
                        "\"missing\": 6"),
        std::string::npos) << json;
    EXPECT_NE(json.find("{\"kind\": \"missing-at-end\", \"line\": 8, \"found_line\": 8, \"count\": 3"),
        std::string::npos) << json;
    EXPECT_NE(json.find("\"expected\": \"8, 9\""), std::string::npos) << json;
    const std::string csv = GradebookCsv(grade);
    EXPECT_EQ(Cell(csv, 1, "int1.out missing"), "6");
    EXPECT_EQ(Cell(csv, 1, "scene"), "built-in");
    grade.setting.scene = "naloga.scene";
    EXPECT_TRUE(GradebookJson(grade).starts_with("{\"scene\": \"naloga.scene\""));
}

}  // namespace
