// A class graded in one run: a folder of each submission accident and of
// each kind of format or line mistake, the class table, the CSV and JSON
// gradebooks read back field by field, the exit statuses, and that nothing
// is written into any student's folder.
#include "core/files/StageFileNames.h"
#include "tests/support/DirectorySnapshot.h"
#include "tests/support/FileText.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/QtTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pwd.h>

using namespace core;

namespace fs = std::filesystem;

namespace {

// A folder name a spreadsheet must take whole: a comma, a quote, a line
// end and a letter beyond ASCII. (A byte that is not UTF-8 cannot pass
// through the test's process arguments; the gradebook's own test has it.)
const std::string kAwkwardName = "o'brien, \"jr\"\n\xc4\x8d";

// Hands the lines to change without their line ends and puts a line end back after each result.
// The text must end with a line end, because the next start is found by stepping past the one just
// met.
std::string EachLine(const std::string& text, const std::function<std::string(const std::string&)>& change)
{
    std::string changed;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        changed += change(text.substr(start, end - start)) + "\n";
        start = end + 1;
    }
    return changed;
}

// Lines count from 1. The loop steps over before - 1 line ends, so with 1 it does not run and the
// new line goes to the very front.
std::string InsertLine(const std::string& text, int before, const std::string& line)
{
    std::size_t at = 0;
    for (int i = 1; i < before; ++i)
        at = text.find('\n', at) + 1;
    return std::string(text).insert(at, line + "\n");
}

std::string DropLine(const std::string& text, int number)
{
    std::size_t at = 0;
    for (int i = 1; i < number; ++i)
        at = text.find('\n', at) + 1;
    return std::string(text).erase(at, text.find('\n', at) + 1 - at);
}

// The home folder of the system's administrator, as the user database has it.
std::string RootsHome()
{
    const passwd* root = getpwuid(0);
    return root != nullptr && root->pw_dir != nullptr ? root->pw_dir : "/";
}

// Records of an RFC 4180 text, fields unquoted.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text)
{
    // Starts with one record holding one empty field, so there is always a last field to append
    // to. A comma adds a field and a line end adds a record. The text must end with a line end,
    // since the record opened after it is the one dropped below.
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one: the first is skipped and the second
            // kept. So "x ""jr""",1 gives the fields x "jr" and 1.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                records.back().back() += text[++i];
            else if (c == '"')
                quoted = false;
            else
                records.back().back() += c;
        } else if (c == '"')
            quoted = true;
        else if (c == ',')
            records.back().emplace_back();
        else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // Only a CR followed by LF ends a record. A bare LF outside quotes would be kept in
            // the field, and the record counts checked by the tests would no longer fit.
            ++i;
            records.emplace_back(1);
        } else
            records.back().back() += c;
    }
    records.pop_back();  // after the last record's line end
    return records;
}

using Csv = std::vector<std::vector<std::string>>;

// A record's field by the name of its column in the header, so that a
// column added anywhere leaves the test as it is.
std::string Field(const Csv& csv, std::size_t row, const std::string& column)
{
    const auto at = std::find(csv[0].begin(), csv[0].end(), column);
    EXPECT_NE(at, csv[0].end()) << "no column " << column;
    if (at == csv[0].end() || row >= csv.size())
        return {};
    return csv[row][static_cast<std::size_t>(at - csv[0].begin())];
}

// A stage file's five fields in a record: its verdict, the lines
// differing, missing and extra, and the first line that differs.
std::vector<std::string> FileFields(const Csv& csv, std::size_t row, const std::string& file)
{
    std::vector<std::string> fields;
    for (const char* field : {" verdict", " differing", " missing", " extra", " first line"})
        fields.push_back(Field(csv, row, file + field));
    return fields;
}

// The record of a folder, by its name.
std::size_t RowOf(const Csv& csv, const std::string& folder)
{
    for (std::size_t row = 1; row < csv.size(); ++row)
        if (Field(csv, row, "folder") == folder)
            return row;
    ADD_FAILURE() << "no record of " << folder;
    return csv.size();
}

// The JSON gradebook's record of a folder, and its record of a stage file.
QJsonObject FolderRecord(const QJsonArray& records, const std::string& folder)
{
    for (const QJsonValue& record : records)
        if (record.toObject()["folder"].toString().toStdString() == folder)
            return record.toObject();
    ADD_FAILURE() << "no record of " << folder;
    return {};
}

QJsonObject FileRecord(const QJsonObject& folder, const std::string& file)
{
    for (const QJsonValue& record : folder["files"].toArray())
        if (record.toObject()["file"].toString().toStdString() == file)
            return record.toObject();
    ADD_FAILURE() << "no record of " << file;
    return {};
}

// Before a test body runs, the program itself renders the built-in triangle, and the four stage
// files it writes are kept as text. Submission copies them into a student's folder, with changes
// where a test wants them, and Grade runs the comparison over such folders. The mistakes are thus
// made from the program's own current output and not from stored files.
class ClassGrading : public testing::Test {
protected:
    ClassGrading()
    {
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor.
        const ProgramRun render = RunProgram({"--render", "--output-dir", "reference"}, TestDirectory());
        EXPECT_EQ(render.status, 0) << render.err.toStdString();
        for (const char* file : kStageFileNames)
            m_reference[file] = ReadFileText(TestDirectory() / "reference" / file);
    }

    // A student's folder with the reference's four files, some changed.
    fs::path Submission(const std::string& name, const std::map<std::string, std::string>& files = {})
    {
        const fs::path folder = TestDirectory() / "class" / name;
        fs::create_directories(folder);
        for (const char* file : kStageFileNames)
            WriteText(folder / file, m_reference[file]);
        // Runs after the copying, so a text given here replaces the reference's file of the same
        // name; the files not named stay correct.
        for (const auto& [file, text] : files)
            WriteText(folder / file, text);
        return folder;
    }

    // Puts the words in the order --compare, folders, options. The program runs in the test
    // directory, so folders are given relative to it, as in "class/ok".
    ProgramRun Grade(QStringList folders, const QStringList& options = {})
    {
        folders.prepend("--compare");
        return RunProgram(folders + options, TestDirectory());
    }

    // File name to contents, as rendered. The tests only read it and build their changed texts as
    // copies.
    std::map<std::string, std::string> m_reference;
};

// What the gradebooks must say of one folder; verdict and accidents are compared with the CSV's
// second and third columns.
struct Expected {
    std::string verdict;
    std::string accidents;
    std::map<std::string, std::string> fileVerdicts;  // those that are not "agrees"
};

TEST_F(ClassGrading, AClassOfAccidentsAndMistakesIsGradedInOneRunAndItsGradebooksReadBack)
{
    Submission("ok");
    const fs::path otherCase = Submission("case");
    fs::rename(otherCase / "Tintrax.out", otherCase / "TINTRAX.OUT");
    const fs::path deeper = TestDirectory() / "class" / "deeper";
    fs::create_directories(deeper);
    fs::rename(Submission("inner"), deeper / "naloga");
    fs::create_directories(TestDirectory() / "class" / "zipped");
    WriteText(TestDirectory() / "class" / "zipped" / "naloga.zip", "PK");
    fs::create_directories(TestDirectory() / "class" / "empty");
    WriteText(Submission("extra") / "notes.txt", "hello");
    Submission("untrimmed", {{"test.out", EachLine(m_reference["test.out"], [](const std::string& line) {
        return line.substr(0, line.find_last_not_of(' ') + 1);
    })}});
    Submission("inserted", {{"koncni.out", InsertLine(m_reference["koncni.out"], 1, "my header")}});
    Submission("dropped", {{"Tintrax.out", DropLine(m_reference["Tintrax.out"], 40)}});
    Submission(kAwkwardName);
    const DirectorySnapshot before = SnapshotOf(TestDirectory() / "class");

    const std::vector<std::string> names{"ok", "case", "deeper", "zipped", "empty", "extra", "untrimmed", "inserted",
        "dropped", "absent", kAwkwardName};
    QStringList folders;
    for (const std::string& name : names)
        folders << QString::fromStdString("class/" + name);
    const ProgramRun run = Grade(folders, {"--csv", "grades.csv", "--json", "grades.json"});
    EXPECT_EQ(run.status, 4) << run.err.toStdString();
    EXPECT_EQ(SnapshotOf(TestDirectory() / "class"), before) << "nothing is written into a student's folder";

    const std::string report = run.out.toStdString();
    EXPECT_NE(report.find("Compared with the built-in triangle, tolerance 0\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\"TINTRAX.OUT\": a stage file under another case"), std::string::npos) << report;
    EXPECT_NE(report.find("\"naloga.zip\": an archive, not unpacked"), std::string::npos) << report;
    EXPECT_NE(report.find("every line lacks its trailing blanks"), std::string::npos) << report;
    EXPECT_NE(report.find("class/inserted/koncni.out:1: an extra line"), std::string::npos) << report;
    EXPECT_NE(report.find("class/dropped/Tintrax.out:40: the reference's line 40"), std::string::npos) << report;
    EXPECT_NE(report.find("\nClass:\n"), std::string::npos) << report;
    EXPECT_EQ(report.substr(report.rfind("Summary:")),
        "Summary: 5 of 11 folders agree; format-only: 1; differs: 4; no-folder: 1\n");

    const std::map<std::string, Expected> expected{
        {"ok", {"agrees", "", {}}},
        {"case", {"agrees", "other-case", {}}},
        {"deeper", {"agrees", "one-folder-deeper", {}}},
        {"zipped", {"differs", "archive",
                       {{"Tintrax.out", "missing"}, {"int1.out", "missing"}, {"test.out", "missing"},
                           {"koncni.out", "missing"}}}},
        {"empty", {"differs", "empty-folder",
                      {{"Tintrax.out", "missing"}, {"int1.out", "missing"}, {"test.out", "missing"},
                          {"koncni.out", "missing"}}}},
        {"extra", {"agrees", "extra-files", {}}},
        {"untrimmed", {"format-only", "", {{"test.out", "format-only"}}}},
        {"inserted", {"differs", "", {{"koncni.out", "differs"}}}},
        {"dropped", {"differs", "", {{"Tintrax.out", "differs"}}}},
        {"absent", {"no-folder", "no-such-folder",
                       {{"Tintrax.out", "not-compared"}, {"int1.out", "not-compared"},
                           {"test.out", "not-compared"}, {"koncni.out", "not-compared"}}}},
        {kAwkwardName, {"agrees", "", {}}},
    };

    const auto csv = ReadCsv(ReadFileText(TestDirectory() / "grades.csv"));
    ASSERT_EQ(csv.size(), names.size() + 1);
    // Three columns of the folder, five for each file, then the student,
    // the score, the scene, the diagnoses and each file's format-only lines.
    ASSERT_EQ(csv[0].size(), 3u + 4 * 5 + 4 + 4);
    EXPECT_EQ(csv[0][3], "Tintrax.out verdict");
    EXPECT_EQ(csv[0][22], "koncni.out first line");
    EXPECT_EQ(std::vector<std::string>(csv[0].begin() + 23, csv[0].begin() + 28),
        (std::vector<std::string>{"student", "score", "scene", "diagnoses", "Tintrax.out format-only"}));
    for (std::size_t row = 1; row < csv.size(); ++row) {
        const std::string& name = names[row - 1];
        EXPECT_EQ(Field(csv, row, "folder"), "class/" + name);
        const Expected& want = expected.at(name);
        EXPECT_EQ(Field(csv, row, "verdict"), want.verdict) << name;
        EXPECT_EQ(Field(csv, row, "accidents"), want.accidents) << name;
        for (const char* file : kStageFileNames) {
            const auto verdict = want.fileVerdicts.find(file);
            EXPECT_EQ(Field(csv, row, std::string(file) + " verdict"),
                verdict == want.fileVerdicts.end() ? "agrees" : verdict->second)
                << name << " " << file;
        }
    }
    // inserted: koncni.out, 0 differing, 0 missing, 1 extra, first at line 1.
    EXPECT_EQ(FileFields(csv, RowOf(csv, "class/inserted"), "koncni.out"),
        (std::vector<std::string>{"differs", "0", "0", "1", "1"}));
    // dropped: Tintrax.out, 1 missing, first at line 40.
    EXPECT_EQ(FileFields(csv, RowOf(csv, "class/dropped"), "Tintrax.out"),
        (std::vector<std::string>{"differs", "0", "1", "0", "40"}));

    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(
        QByteArray::fromStdString(ReadFileText(TestDirectory() / "grades.json")), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonArray records = json.object()["folders"].toArray();
    ASSERT_EQ(records.size(), static_cast<qsizetype>(names.size()));
    EXPECT_EQ(records[10].toObject()["folder"].toString().toStdString(), "class/" + kAwkwardName);
    const QJsonObject dropped = FileRecord(FolderRecord(records, "class/dropped"), "Tintrax.out");
    EXPECT_EQ(dropped["verdict"].toString(), "differs");
    EXPECT_EQ(dropped["missing"].toInt(), 1);
    const QJsonObject difference = dropped["differences"].toArray()[0].toObject();
    EXPECT_EQ(difference["kind"].toString(), "missing");
    EXPECT_EQ(difference["line"].toInt(), 40);
    EXPECT_EQ(difference["meaning"].toString().toStdString(), "outline point 40, on edge 1, row 139");
    const QJsonObject untrimmed = FileRecord(FolderRecord(records, "class/untrimmed"), "test.out");
    EXPECT_EQ(untrimmed["verdict"].toString(), "format-only");
    EXPECT_EQ(untrimmed["format"].toArray()[0].toString(), "every line lacks its trailing blanks");
}

struct StatusCase {
    const char* name;
    std::map<std::string, std::string> changes;
    QStringList options;
    int status;
};

TEST_F(ClassGrading, ExitStatusesTellWhetherEveryFolderAgrees)
{
    // The carriage return goes at the end of the line, before the line end that EachLine adds,
    // which turns the file into one with CRLF line ends.
    const auto crlf = [this] {
        return EachLine(m_reference["int1.out"], [](const std::string& line) { return line + "\r"; });
    };
    // The second and third rows differ only in --ignore-format, which turns status 4 into 0. The
    // last row shows that the option forgives no difference in the numbers.
    const StatusCase cases[] = {
        {"AllAgree", {}, {}, 0},
        {"FormatOnly", {{"int1.out", crlf()}}, {}, 4},
        {"FormatOnlyIgnored", {{"int1.out", crlf()}}, {"--ignore-format"}, 0},
        {"ADifferenceIsNotIgnored", {{"koncni.out", "1\n"}}, {"--ignore-format"}, 4},
    };
    for (const StatusCase& c : cases) {
        // An unchanged folder is graded beside the changed one, so a status of 4 comes from one
        // folder out of two. The case's name keeps the folders of different rows apart.
        Submission(std::string("a-") + c.name);
        Submission(std::string("b-") + c.name, c.changes);
        const ProgramRun run = Grade({QString("class/a-") + c.name, QString("class/b-") + c.name}, c.options);
        EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.out.toStdString();
    }
}

TEST_F(ClassGrading, MaxShowsAsManyDifferingLinesAsAsked)
{
    std::string outline = m_reference["Tintrax.out"];
    // Lines for the point (300, 100) stay as they are and the others get the same wrong point, so
    // one search text finds any differing line in the report.
    outline = EachLine(outline, [](const std::string& line) { return line == "300, 100 " ? line : "1, 1 "; });
    Submission("many", {{"Tintrax.out", outline}});
    // The count is 301 whatever the limit. Only the wording changes: a limit below the count is
    // named, 0 leaves out the list and its colon, and 400 shows the full 301.
    const struct {
        const char* max;
        const char* countLine;
        qsizetype shown;
    } cases[] = {
        {"2", "  301 lines differ, the first 2 of them:\n", 2},
        {"0", "  301 lines differ\n", 0},
        {"400", "  301 lines differ:\n", 301},
    };
    for (const auto& c : cases) {
        const ProgramRun run = Grade({"class/many"}, {"--max", c.max});
        EXPECT_EQ(run.status, 4);
        EXPECT_TRUE(run.out.contains(c.countLine)) << c.max << "\n" << run.out.toStdString();
        // Counts the lines really printed, independently of the number the heading claims.
        EXPECT_EQ(run.out.count("    found:    \"1, 1 \""), c.shown) << c.max;
    }
}

// One way to spoil a file's format without touching its numbers. The expected count and first line
// hold for both gradebooks; reportHolds is the human report's wording of the same count.
struct FormatOnlyCase {
    const char* name;
    const char* file;
    std::function<std::string(const std::string&)> change;
    int differing, firstLine;
    const char* reportHolds;
};

// A file whose numbers are right but whose format is not counts the same
// lines in the human report, the CSV and the JSON, whatever its format
// difference is.
TEST_F(ClassGrading, FormatOnlyLinesAreCountedAlikeInTheReportAndBothGradebooks)
{
    const FormatOnlyCase cases[] = {
        {"crlf", "int1.out", [](const std::string& text) { return EachLine(text, [](const std::string& line) {
             return line + "\r"; }); },
            6, 1, "  6 lines differ only in their format\n"},
        {"bom", "Tintrax.out", [](const std::string& text) { return "\xEF\xBB\xBF" + text; }, 1, 1,
            "  1 line differs only in its format\n"},
        {"unended", "test.out", [](const std::string& text) { return text.substr(0, text.size() - 1); }, 1, 300,
            "test.out: 1 line differs, no line end at the end, only in the format"},
        {"untrimmed", "koncni.out", [](const std::string& text) { return EachLine(text, [](const std::string& line) {
             return line.substr(0, line.find_last_not_of(' ') + 1); }); },
            22499, 1, "  22,499 lines differ only in their format, for example:\n"},
    };
    QStringList folders;
    for (const FormatOnlyCase& c : cases) {
        Submission(c.name, {{c.file, c.change(m_reference[c.file])}});
        folders << QString("class/") + c.name;
    }
    const ProgramRun run = Grade(folders, {"--csv", "grades.csv", "--json", "grades.json"});
    EXPECT_EQ(run.status, 4) << run.err.toStdString();
    const auto csv = ReadCsv(ReadFileText(TestDirectory() / "grades.csv"));
    ASSERT_EQ(csv.size(), std::size(cases) + 1);
    const QJsonArray records = QJsonDocument::fromJson(
        QByteArray::fromStdString(ReadFileText(TestDirectory() / "grades.json"))).object()["folders"].toArray();
    ASSERT_EQ(records.size(), static_cast<qsizetype>(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const FormatOnlyCase& c = cases[i];
        EXPECT_NE(run.out.toStdString().find(c.reportHolds), std::string::npos) << c.name << "\n"
                                                                                  << run.out.toStdString();
        EXPECT_EQ(FileFields(csv, RowOf(csv, std::string("class/") + c.name), c.file), (std::vector<std::string>{"format-only", std::to_string(c.differing), "0", "0",
                           std::to_string(c.firstLine)}))
            << c.name;
        const QJsonObject json = FileRecord(FolderRecord(records, std::string("class/") + c.name), c.file);
        EXPECT_EQ(json["verdict"].toString(), "format-only") << c.name;
        EXPECT_EQ(json["differing"].toInt(), c.differing) << c.name;
        EXPECT_EQ(json["format_only"].toInt(), c.differing) << c.name;
        EXPECT_EQ(json["first_line"].toInt(), c.firstLine) << c.name;
    }
}

}  // namespace

// Student folders that are symbolic links, as "class/*/" gives them: one to
// another student's folder is graded there and named; one to the teacher's
// folder, to "/", to root's home or to the process's own folder is a row of
// its own, not read, and nothing in it is listed; and none refuses the run
// or its gradebooks.
TEST_F(ClassGrading, FolderLinksAreRowsNamedInsideOrOutsideTheClassAndNothingOutsideIsListed)
{
    Submission("alice");
    const fs::path classFolder = TestDirectory() / "class";
    const std::map<std::string, std::string> links{{"sym-alice", "alice"}, {"sym-ref", "../reference"},
        {"sym-root", "/"}, {"sym-home", RootsHome()}, {"sym-proc", "/proc/self"}};
    QStringList folders{"class/alice/"};
    for (const auto& [link, target] : links) {
        fs::create_directory_symlink(target, classFolder / link);
        folders << QString::fromStdString("class/" + link + "/");
    }
    const ProgramRun run = Grade(folders, {"--csv", "grades.csv", "--json", "grades.json"});
    EXPECT_EQ(run.status, 4) << run.err.toStdString();
    const std::string report = run.out.toStdString();
    EXPECT_NE(report.find("the folder is a symbolic link to \"class/alice/\", inside the folders being graded"),
        std::string::npos) << report;
    EXPECT_NE(report.find("the folder is a symbolic link to a folder outside those being graded; not read"),
        std::string::npos) << report;
    // Nothing of what lies in "/", "/proc/self" or the teacher's folder.
    for (const char* listed : {"other files", "\"etc\"", "cmdline", "reference/"})
        EXPECT_EQ(report.find(listed), std::string::npos) << listed << "\n" << report;

    const auto csv = ReadCsv(ReadFileText(TestDirectory() / "grades.csv"));
    ASSERT_EQ(csv.size(), links.size() + 2);
    std::map<std::string, std::pair<std::string, std::string>> rows;
    for (std::size_t row = 1; row < csv.size(); ++row)
        rows[csv[row][0]] = {csv[row][1], csv[row][2]};
    EXPECT_EQ(rows["class/sym-alice/"], std::make_pair(std::string("agrees"), std::string("symbolic-link-folder")));
    for (const char* outside : {"class/sym-ref/", "class/sym-root/", "class/sym-home/", "class/sym-proc/"})
        EXPECT_EQ(rows[outside], std::make_pair(std::string("no-folder"), std::string("symbolic-link-folder")))
            << outside;
    const std::string json = ReadFileText(TestDirectory() / "grades.json");
    EXPECT_EQ(json.find("extra-files"), std::string::npos) << json;
}

// A folder of thousands of archives is noted by its first ten and counted:
// the report, the gradebooks and the page stay a few kilobytes.
TEST_F(ClassGrading, ThousandsOfArchivesAreNotedByTheFirstTenAndCounted)
{
    const fs::path folder = Submission("zips");
    for (int i = 10000; i < 13000; ++i) {
        // Appended piece by piece for GCC 12 (see tintrax_warnings in CMakeLists.txt).
        std::string number = std::to_string(i);
        WriteText(folder / ("a" + number).append(".zip"), "");
        WriteText(folder / ("n" + number).append(".txt"), "");
    }
    const ProgramRun run = Grade({"class/zips"}, {"--json", "grades.json", "--report", "page.html"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const std::string report = run.out.toStdString();
    EXPECT_NE(report.find("\"a10009.zip\": an archive, not unpacked; and 2,990 more\n"), std::string::npos) << report;
    EXPECT_NE(report.find("n10009.txt and 2,990 more"), std::string::npos) << report;
    EXPECT_LT(report.size(), 4000u) << report;
    const std::string json = ReadFileText(TestDirectory() / "grades.json");
    EXPECT_NE(json.find("\"detail\": \"a10009.zip\", \"more\": 2990}"), std::string::npos) << json;
    EXPECT_LT(json.size(), 12000u);
    const std::string page = ReadFileText(TestDirectory() / "page.html");
    EXPECT_NE(page.find("a10009.zip (and 2,990 more)"), std::string::npos);
    EXPECT_EQ(page.find("a10010.zip"), std::string::npos);
    EXPECT_LT(fs::file_size(TestDirectory() / "page.html"), 200000u);
}

// "s/inner" flips between the student's own folder and a link to the
// teacher's reference while the program grades "s", with thousands of
// files beside it to widen the window, run after run: the program never
// crashes and never grades the teacher's files as the student's (they
// would agree; the student's own differ).
TEST_F(ClassGrading, AFolderSwappedForALinkWhileTheProgramReadsItIsNeverReadThroughTheLink)
{
    const fs::path student = TestDirectory() / "s";
    fs::create_directories(student / "inner");
    for (const char* file : kStageFileNames)
        WriteText(student / "inner" / file, "1 1\n");
    for (int i = 0; i < 5000; ++i)
        WriteText(student / ("padding" + std::to_string(i)), "");
    fs::create_directory_symlink("../reference", student / "other");
    const std::string inner = (student / "inner").string();
    const std::string other = (student / "other").string();
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        while (!stop)
            renameat2(AT_FDCWD, inner.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE);
    });
    int graded = 0;
    for (int run = 0; run < 25; ++run) {
        const ProgramRun grade = Grade({"s"});
        EXPECT_TRUE(grade.status == 1 || grade.status == 4) << "run " << run << ": status " << grade.status;
        EXPECT_EQ(grade.out.toStdString().find("agrees ("), std::string::npos) << grade.out.toStdString();
        graded += grade.out.toStdString().find("differs") != std::string::npos ? 1 : 0;
    }
    stop = true;
    swapper.join();
    EXPECT_GT(graded, 0);
}
namespace {

// koncni.out's lines without the last of each row (the lines of one y in a
// run), numbered again from 1: a span loop that stops one pixel early.
std::string WithoutEachRowsLastPixel(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const auto yOf = [](const std::string& line) {
        std::istringstream fields(line);
        long number = 0, x = 0, y = 0;
        fields >> number >> x >> y;
        return y;
    };
    std::string kept;
    long number = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i + 1 == lines.size() || yOf(lines[i + 1]) != yOf(lines[i]))
            continue;
        std::istringstream fields(lines[i]);
        long old = 0, x = 0, y = 0;
        std::string intensity;
        fields >> old >> x >> y >> intensity;
        kept += " \t " + std::to_string(++number) + " \t " + std::to_string(x) + " \t  " + std::to_string(y) + " \t "
            + intensity + "   \n";
    }
    return kept;
}

// A folder of each mistake the gradebook names by a word, graded in one
// run: the words in the CSV's "diagnoses" column and the JSON's, and a
// sentence with the word in the report.
TEST_F(ClassGrading, EachMistakeIsNamedByItsDiagnosisWord)
{
    std::string wrong = m_reference["koncni.out"];
    wrong.replace(0, wrong.find('\n'), " \t 1 \t 1 \t  1 \t 0.5   ");
    Submission("empty", {{"koncni.out", ""}});
    Submission("binary", {{"koncni.out", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)}});
    Submission("copy-a", {{"koncni.out", wrong}});
    Submission("copy-b", {{"koncni.out", wrong}});
    Submission("last-pixel", {{"koncni.out", WithoutEachRowsLastPixel(m_reference["koncni.out"])}});
    const ProgramRun other = RunProgram(
        {"--render", "--output-dir", "class/other", "--vertices", "300,90,0,170,250,0,460,250,0"}, TestDirectory());
    ASSERT_EQ(other.status, 0) << other.err.toStdString();
    fs::remove(TestDirectory() / "class" / "other" / "tintrax.png");
    const std::map<std::string, std::string> words{{"empty", "empty-file"}, {"binary", "binary-file"},
        {"copy-a", "same-as-others"}, {"copy-b", "same-as-others"},
        {"last-pixel", "renumbered-pixels row-last-pixel-missing"}, {"other", "other-scene"}};
    QStringList folders;
    for (const auto& [name, word] : words)
        folders << QString::fromStdString("class/" + name);
    const ProgramRun run = Grade(folders, {"--csv", "grades.csv", "--json", "grades.json"});
    EXPECT_EQ(run.status, 4) << run.err.toStdString();
    const auto csv = ReadCsv(ReadFileText(TestDirectory() / "grades.csv"));
    const auto column = static_cast<std::size_t>(std::find(csv[0].begin(), csv[0].end(), "diagnoses") - csv[0].begin());
    ASSERT_LT(column, csv[0].size());
    const QJsonArray records = QJsonDocument::fromJson(
        QByteArray::fromStdString(ReadFileText(TestDirectory() / "grades.json"))).object()["folders"].toArray();
    std::size_t row = 1;
    for (const auto& [name, word] : words) {
        EXPECT_EQ(csv[row][column], word) << name;
        QStringList fromJson;
        for (const QJsonValue& each : records[static_cast<qsizetype>(row - 1)].toObject()["diagnosis_words"].toArray())
            fromJson << each.toString();
        EXPECT_EQ(fromJson.join(' ').toStdString(), word) << name;
        EXPECT_TRUE(run.out.contains(QString::fromStdString(" [" + word.substr(0, word.find(' ')) + "]\n"))) << name;
        ++row;
    }
    EXPECT_TRUE(run.out.contains("the file is empty: all 22,499 lines are missing")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("each row's last pixel is missing (in ")) << run.out.toStdString();

    // One folder alone is compared as the reference forms, without holding
    // it; its diagnoses are the same.
    for (const char* alone : {"last-pixel", "other"}) {
        const ProgramRun one = Grade({QString("class/") + alone}, {"--csv", "one.csv"});
        const auto oneCsv = ReadCsv(ReadFileText(TestDirectory() / "one.csv"));
        EXPECT_EQ(oneCsv[1][column], words.at(alone)) << alone << "\n" << one.out.toStdString();
    }
}

// Most of a class hands in the files of one other triangle, graded
// against the built-in one: the teacher is told once that --scene may be
// missing.
TEST_F(ClassGrading, AClassOfAnotherTriangleIsWarnedOfAMissingScene)
{
    QStringList folders;
    for (const char* name : {"a", "b", "c"}) {
        const QString folder = QString("class/") + name;
        ASSERT_EQ(RunProgram({"--render", "--output-dir", folder, "--vertices", "300,90,0,170,250,0,460,250,0"},
                      TestDirectory()).status, 0);
        folders << folder;
    }
    Submission("d");
    folders << "class/d";
    const ProgramRun run = Grade(folders);
    EXPECT_TRUE(run.out.contains(
        "Warning: 3 of 4 folders hold the files of one triangle, with vertices (300, 90), (170, 250), (460, 250), "
        "not the built-in triangle: is --scene missing?")) << run.out.toStdString();
}

}  // namespace
